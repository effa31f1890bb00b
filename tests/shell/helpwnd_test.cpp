// The help window: one window in the board pane, its titles, switching texts, coming back at its
// place and size after being closed, and where its lines are painted.

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "kelda/version.h"
#include "shell/commandids.h"
#include "shell/helpwnd.h"
#include "shell/mainframe.h"
#include "shelltest.h"

namespace {

// Expected geometry whenever a command opens the window from its closed state: width 660 and
// height 600, so the last column is 709 and the last row 649.
const QRect HELP_RECT(50, 50, 660, 600);

// The rows of rcArea that hold a dark pixel.
QList<int> DarkRows(const QImage& image, const QRect& rcArea)
{
    QList<int> rows;
    // QRect's bottom() and right() are the last row and column inside the rectangle, so both loops
    // include them. An empty rectangle gives an empty list.
    for (int y = rcArea.top(); y <= rcArea.bottom(); ++y)
        for (int x = rcArea.left(); x <= rcArea.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows.append(y);
                // One dark pixel settles the row, so each row is listed once and in rising order;
                // the painting test relies on that to take the last entry as the lowest ink.
                break;
            }
    return rows;
}

}  // namespace

class CHelpWndTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, then init and cleanup around each test and each row of a _data
    // function, so every row meets a newly built frame.
    void initTestCase();
    void init();
    void cleanup();

    void StartsHiddenWithRules();
    void FirstCommandCreatesWithFullTitle_data();
    void FirstCommandCreatesWithFullTitle();
    void CommandWhileOpenUsesShortTitleAndSameWindow();
    void CommandWhileOpenLeavesPlaceAndState();
    void ClosingKeepsObjectAndTextNumber();
    void RecreatedAtPlaceAndSizeAfterClose_data();
    void RecreatedAtPlaceAndSizeAfterClose();
    void TextsKeepTheirRuleLinesAndSpaces();
    void LinesPaintedTwentyPixelsApart();

private:
    // Runs the command through its action, as a menu pick does; the id must be one the frame
    // knows, since the result is used unchecked.
    void Choose(int nId) { m_pFrame->GetCommand(nId)->trigger(); }
    CHelpWnd* Help() const { return m_pFrame->GetHelpWnd(); }

    QTemporaryDir m_dir;
    std::unique_ptr<CKeldaDoc> m_pDoc;
    // Declared after the document so that it is destroyed first: the frame is built on a raw
    // pointer to that document.
    std::unique_ptr<CMainFrame> m_pFrame;
};

void CHelpWndTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before init builds the first frame, so that the settings are already the scratch
    // ones.
    UseScratchSettings(m_dir.path());
}

void CHelpWndTest::init()
{
    m_pDoc = std::make_unique<CKeldaDoc>();
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    m_pFrame->NewDocument();
    m_pFrame->resize(1000, 800);
    m_pFrame->show();
    // The tests check isVisible() on a child of the board view, which can only be true once the
    // frame itself is shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_pFrame.get()));
}

void CHelpWndTest::cleanup()
{
    // The frame goes before the document it points to.
    m_pFrame.reset();
    m_pDoc.reset();
}

void CHelpWndTest::StartsHiddenWithRules()
{
    // The window object exists before any help command, closed and already set to the rules text.
    QVERIFY(Help());
    QCOMPARE(Help()->parentWidget(), m_pFrame->GetBoardView());
    QVERIFY(!Help()->IsOpen());
    QVERIFY(!Help()->isVisible());
    QCOMPARE(Help()->GetText(), int(HELP_RULES));
}

void CHelpWndTest::FirstCommandCreatesWithFullTitle_data()
{
    QTest::addColumn<int>("nCommand");
    QTest::addColumn<int>("nText");
    QTest::addColumn<QString>("strTitle");
    QTest::addColumn<QString>("strFirstLine");
    // The version macro is joined to the literal before it, so the expected first line follows the
    // program's version.
    QTest::newRow("rules") << ID_HELP_RULES << int(HELP_RULES) << "Rules"
                           << "Rules for Kelda v" KELDA_VERSION;
    QTest::newRow("notes") << ID_HELP_NOTES << int(HELP_NOTES) << "Notes on Computer Players"
                           << "Notes on the Computer Players for Kelda v" KELDA_VERSION;
    QTest::newRow("how to play") << ID_HELP_HOW_TO_PLAY << int(HELP_HOW_TO_PLAY) << "How to Play"
                                 << "How to Play Kelda v" KELDA_VERSION;
}

void CHelpWndTest::FirstCommandCreatesWithFullTitle()
{
    QFETCH(int, nCommand);
    QFETCH(int, nText);
    QFETCH(QString, strTitle);
    QFETCH(QString, strFirstLine);
    Choose(nCommand);
    QVERIFY(Help()->isVisible());
    QCOMPARE(Help()->windowTitle(), strTitle);
    QCOMPARE(Help()->geometry(), HELP_RECT);
    QCOMPARE(Help()->GetText(), nText);
    QCOMPARE(Help()->GetLines().constFirst(), strFirstLine);
}

void CHelpWndTest::CommandWhileOpenUsesShortTitleAndSameWindow()
{
    // The order matters: only the first step meets a closed window and gets the full title.
    // Repeating the same command then shows the short one, "Notes".
    const struct
    {
        int nCommand;
        int nText;
        const char* pszTitle;
    } steps[] = {
        {ID_HELP_NOTES, HELP_NOTES, "Notes on Computer Players"},
        {ID_HELP_NOTES, HELP_NOTES, "Notes"},
        {ID_HELP_HOW_TO_PLAY, HELP_HOW_TO_PLAY, "How to Play"},
        {ID_HELP_RULES, HELP_RULES, "Rules"},
        {ID_HELP_NOTES, HELP_NOTES, "Notes"},
    };
    for (const auto& step : steps) {
        Choose(step.nCommand);
        QCOMPARE(Help()->windowTitle(), QString(step.pszTitle));
        QCOMPARE(Help()->GetText(), step.nText);
    }
    QCOMPARE(m_pFrame->GetBoardView()->findChildren<CHelpWnd*>().size(), 1);
}

void CHelpWndTest::CommandWhileOpenLeavesPlaceAndState()
{
    Choose(ID_HELP_RULES);
    // Differs from HELP_RECT in all four values, so a command that put the window back at its
    // opening place would be noticed.
    const QRect rcMoved(120, 90, 400, 300);
    Help()->setGeometry(rcMoved);
    Choose(ID_HELP_HOW_TO_PLAY);
    QCOMPARE(Help()->geometry(), rcMoved);

    // A minimised window still counts as open: the next command changes its text and short title
    // without restoring it.
    Help()->showMinimized();
    Choose(ID_HELP_NOTES);
    QVERIFY(Help()->isMinimized());
    QCOMPARE(Help()->windowTitle(), QString("Notes"));
}

void CHelpWndTest::ClosingKeepsObjectAndTextNumber()
{
    Choose(ID_HELP_HOW_TO_PLAY);
    // QPointer turns null if the object is destroyed, so the later check proves that closing only
    // hid it.
    QPointer<CHelpWnd> pHelp = Help();
    QVERIFY(Help()->close());
    QCoreApplication::processEvents();
    QVERIFY(pHelp);
    QVERIFY(!Help()->IsOpen());
    QCOMPARE(Help()->GetText(), int(HELP_HOW_TO_PLAY));
}

void CHelpWndTest::RecreatedAtPlaceAndSizeAfterClose_data()
{
    QTest::addColumn<int>("nState");
    QTest::newRow("moved and sized") << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
}

void CHelpWndTest::RecreatedAtPlaceAndSizeAfterClose()
{
    QFETCH(int, nState);
    Choose(ID_HELP_RULES);
    // All three rows start from this changed geometry, and none of it, nor the maximised or
    // minimised state, may survive the close.
    Help()->setGeometry(200, 150, 300, 250);
    if (nState == Qt::WindowMaximized)
        Help()->showMaximized();
    else if (nState == Qt::WindowMinimized)
        Help()->showMinimized();
    QVERIFY(Help()->close());

    // Notes is chosen because its full and short titles differ; "Rules" would not show whether the
    // window was treated as newly opened.
    Choose(ID_HELP_NOTES);
    QVERIFY(Help()->IsOpen());
    QVERIFY(!Help()->isMinimized());
    QVERIFY(!Help()->isMaximized());
    QCOMPARE(Help()->windowTitle(), QString("Notes on Computer Players"));
    QCOMPARE(Help()->geometry(), HELP_RECT);
    QCOMPARE(m_pFrame->GetBoardView()->findChildren<CHelpWnd*>().size(), 1);
}

void CHelpWndTest::TextsKeepTheirRuleLinesAndSpaces()
{
    // The rule lines differ by one hyphen, and two lines end with a space.
    const QStringList rules = HelpTextLines(HELP_RULES);
    const QStringList notes = HelpTextLines(HELP_NOTES);
    const QStringList howTo = HelpTextLines(HELP_HOW_TO_PLAY);
    // These sizes are checked first because a failed check leaves the test, which keeps the fixed
    // line indexes below in range.
    QCOMPARE(rules.size(), 24);
    QCOMPARE(notes.size(), 26);
    QCOMPARE(howTo.size(), 13);
    const struct
    {
        const QStringList* pLines;
        int nLine;
        int nHyphens;
    } ruleLines[] = {{&rules, 1, 160}, {&rules, 4, 160},  {&rules, 18, 159}, {&rules, 23, 159},
                     {&notes, 1, 159}, {&notes, 21, 159}, {&howTo, 3, 159},  {&howTo, 12, 159}};
    for (const auto& rule : ruleLines)
        QCOMPARE(rule.pLines->at(rule.nLine), QString(rule.nHyphens, u'-'));
    QVERIFY(rules[14].endsWith("has "));
    QVERIFY(notes[5].endsWith("mouse. "));
    QVERIFY(rules[9].startsWith("     owns"));
    QVERIFY(howTo[8].startsWith("      to land"));
    QVERIFY(rules[6].isEmpty() && howTo[1].isEmpty() && howTo[2].isEmpty());
}

void CHelpWndTest::LinesPaintedTwentyPixelsApart()
{
    Choose(ID_HELP_NOTES);
    // Widget rectangles are used directly as image coordinates below, which needs a device pixel
    // ratio of 1.
    const QImage image = Help()->grab().toImage();
    const QRect rcClient = Help()->contentsRect();

    // White below the 26 lines, down to the bottom edge.
    const QRect rcBelow(rcClient.left(), rcClient.top() + 4 + 20 * 26, rcClient.width(),
                        rcClient.height() - 4 - 20 * 26);
    // Without this, an empty rectangle would hold no dark rows and the next check would pass
    // without looking at anything.
    QVERIFY(rcBelow.height() > 0);
    QVERIFY(DarkRows(image, rcBelow).isEmpty());
    // DarkRows overlooks light greys, so the corner pixel is compared with exact white.
    QCOMPARE(image.pixel(rcBelow.bottomRight()), qRgb(255, 255, 255));

    // Nothing left of the text's left margin of 6 pixels.
    const QRect rcMargin(rcClient.left(), rcClient.top(), 6, rcClient.height());
    QVERIFY(DarkRows(image, rcMargin).isEmpty());

    // Each line's ink lies in its own 20-pixel band; the last of the 26 starts at y = 504.
    const QList<int> rows =
        DarkRows(image, QRect(rcClient.left() + 6, rcClient.top(), 600, rcClient.height()));
    // An empty list would skip the loop below and leave constLast() without an element.
    QVERIFY(!rows.isEmpty());
    const QStringList& lines = Help()->GetLines();
    for (int y : rows) {
        const int nLine = (y - rcClient.top() - 4) / 20;
        QVERIFY2(nLine >= 0 && nLine < lines.size() && !lines[nLine].isEmpty(),
                 qPrintable(QString("ink at y %1").arg(y - rcClient.top())));
    }
    const int nLastInk = rows.constLast() - rcClient.top();
    QVERIFY(nLastInk >= 504 && nLastInk < 524);
}

QTEST_MAIN(CHelpWndTest)
#include "helpwnd_test.moc"
