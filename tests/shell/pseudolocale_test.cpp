// The window under a pseudo-translation that wraps every text in "[!...!]": each menu row, prompt
// and tooltip, the title, the seat selectors, the status bar's messages and the help texts show
// the wrapping, so none of them escapes translation.

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "engine/game.h"
#include "shell/commandids.h"
#include "shell/helptexts.h"
#include "shelltest.h"

namespace {

// Looks for texts without the opening "[!" in a frame built while the pseudo-translation is
// installed. The translator goes in once before the first frame and stays until the last test is
// over, while each test shows and closes a frame of its own. Menu and command texts are gathered
// by a recursive walk and reported together; the other tests stop at the first bare text they
// meet.
bool IsWrapped(const QString& strText) { return strText.startsWith(QStringLiteral("[!")); }

// The texts of the actions that are not wrapped, as "where: text".
void FindBare(const QString& strWhere, const QList<QAction*>& actions, QStringList& bare)
{
    for (QAction* pAction : actions) {
        if (pAction->isSeparator())
            continue;
        const QString strText = pAction->text();
        // The path leads to the row: a bare "Open" in a wrapped File menu is listed as "menu
        // bar/[!&File!]/Open: Open".
        const QString strHere = strWhere + "/" + strText;
        // A submenu's rows are searched first, and then the row that opens it is checked like the
        // others.
        if (QMenu* pSub = pAction->menu())
            FindBare(strHere, pSub->actions(), bare);
        // An empty prompt is no fault. An action without a tooltip of its own returns one made
        // from its text, so a wrapped text covers that too.
        for (const QString& strPart : {strText, pAction->statusTip(), pAction->toolTip()})
            if (!strPart.isEmpty() && !IsWrapped(strPart))
                bare.append(strHere + ": " + strPart);
    }
}

}  // namespace

class CPseudoLocaleTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UseScratchSettings(m_dir.path());
        // Loaded and installed before init() shows the first frame, since the window's texts are
        // made in the language then in force.
        QVERIFY(m_translator.load(QStringLiteral(KELDA_TRANSLATIONS "/kelda_xx.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    void init() { QVERIFY(ShowFrame()); }
    void cleanup() { CloseFrame(); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void MenusAndCommandsAreTranslated();
    void WindowAndSeatsAreTranslated();
    void StatusTextsAreTranslated();
    void HelpTextsAreTranslated();

private:
    QTemporaryDir m_dir;
    // Installing does not hand over ownership, so the translator is a member and outlives the
    // frames that use it.
    QTranslator m_translator;
};

void CPseudoLocaleTest::MenusAndCommandsAreTranslated()
{
    // One list serves both searches, so a failure names every bare text at once, one to a line.
    QStringList bare;
    FindBare(QStringLiteral("menu bar"), m_pFrame->menuBar()->actions(), bare);
    // The commands reached by keys alone, with their prompts.
    FindBare(QStringLiteral("window"), m_pFrame->actions(), bare);
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u'\n')));
}

void CPseudoLocaleTest::WindowAndSeatsAreTranslated()
{
    QVERIFY2(IsWrapped(m_pFrame->windowTitle()), qPrintable(m_pFrame->windowTitle()));
    const QList<QComboBox*> selectors = m_pFrame->findChildren<QComboBox*>();
    // Without this check the loop would pass when no selector is found.
    QVERIFY(!selectors.isEmpty());
    for (QComboBox* pSelector : selectors) {
        QVERIFY2(IsWrapped(pSelector->accessibleName()), qPrintable(pSelector->accessibleName()));
        for (int i = 0; i < pSelector->count(); ++i)
            QVERIFY2(IsWrapped(pSelector->itemText(i)), qPrintable(pSelector->itemText(i)));
    }
}

void CPseudoLocaleTest::StatusTextsAreTranslated()
{
    QStatusBar* pStatus = m_pFrame->statusBar();
    // An empty status bar fails here too, as an empty text does not start with "[!".
    QVERIFY2(IsWrapped(pStatus->currentMessage()), qPrintable(pStatus->currentMessage()));
    // A press on a piece of another player is refused with a message.
    CGameController* pController = m_pFrame->GetController();
    const CState& state = pController->GetGame().GetState();
    CCoord green;
    // Both loops end at the first green piece found. IsValidCell() is asked before GetCell(), so
    // only cells of the board are read.
    for (int y = 0; y < MAX_WIDTH && !green.IsSet(); ++y)
        for (int x = 0; x < MAX_WIDTH && !green.IsSet(); ++x)
            if (IsValidCell(x, y) && state.GetCell(x, y) == PLAYER_GREEN)
                green = CCoord(x, y);
    pController->PressOnCell(green);
    QVERIFY2(IsWrapped(pStatus->currentMessage()), qPrintable(pStatus->currentMessage()));
    // Each command's id is kept in its action's data, and the suggestion is found by it.
    for (QAction* pAction : m_pFrame->actions())
        if (pAction->data().toInt() == ID_GAME_SUGGEST_MOVE)
            pAction->trigger();
    QVERIFY2(IsWrapped(pStatus->currentMessage()), qPrintable(pStatus->currentMessage()));
}

void CPseudoLocaleTest::HelpTextsAreTranslated()
{
    // Only lines with a letter from A to Z must be wrapped; an empty line or one of digits and
    // signs has nothing to translate.
    for (int nText = 0; nText < HELP_TEXT_COUNT; ++nText)
        for (const QString& strLine : HelpTextLines(nText))
            if (strLine.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                QVERIFY2(IsWrapped(strLine), qPrintable(strLine));
}

QTEST_MAIN(CPseudoLocaleTest)
#include "pseudolocale_test.moc"
