// Help > Kelda Handbook: one window, opened again where it was; the page with its pictures; the
// find field that goes from place to place and round the end; and a page that names every menu
// command and every key the window has, as the menus name them.

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTextImageFormat>

#include "shell/commandids.h"
#include "shell/handbook.h"
#include "shell/helpwnd.h"
#include "shelltest.h"

namespace {

// A menu row's text as a reader sees it: without the mnemonic's '&' and the key after the tab.
QString PlainMenuText(const QString& strText)
{
    QString strPlain = strText.section(u'\t', 0, 0);
    strPlain.remove(u'&');
    return strPlain;
}

void CollectMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* pAction : actions) {
        const int nId = pAction->data().toInt();
        // The recent files are the person's own.
        if (pAction->isSeparator() || (nId >= ID_FILE_MRU_FILE1 && nId < ID_FILE_MRU_FILE1 + 4))
            continue;
        texts << PlainMenuText(pAction->text());
        if (QMenu* pSub = pAction->menu())
            CollectMenuTexts(pSub->actions(), texts);
    }
}

// Where the next search of strText selects, from the selection's end (or start, backwards).
int FindPosition(CHandbook& handbook, const QString& strText, bool bBackward = false)
{
    if (!handbook.Find(strText, bBackward))
        return -1;
    return handbook.GetBrowser()->textCursor().selectionStart();
}

}  // namespace

class CHandbookTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void OneWindowOpenedAgain();
    void PageAndPicturesLoad();
    void FindGoesRoundTheText();
    void FindFieldFindsAsTyped();
    void NothingFoundLeavesTheReaderWhereTheyWere();
    void NamesEveryCommandAndKey();
    void KeysTableMatchesTheMenus();

private:
    CHandbook* Open();

    QTemporaryDir m_dir;
};

void CHandbookTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.path());
}

void CHandbookTest::init() { QVERIFY(ShowFrame()); }

void CHandbookTest::cleanup() { CloseFrame(); }

CHandbook* CHandbookTest::Open()
{
    m_pFrame->GetCommand(ID_HELP_HANDBOOK)->trigger();
    return m_pFrame->GetHandbook();
}

void CHandbookTest::OneWindowOpenedAgain()
{
    QVERIFY(!m_pFrame->GetHandbook());
    CHandbook* pHandbook = Open();
    QVERIFY(pHandbook);
    QVERIFY(pHandbook->isVisible());
    QVERIFY(pHandbook->isWindow());
    QCOMPARE(pHandbook->windowTitle(), QString("Kelda Handbook"));
    // The existing help window is not the handbook and stays closed.
    QVERIFY(!m_pFrame->GetHelpWnd()->IsOpen());

    // Closed, then asked for again: the same window, at the place the reader had reached.
    QVERIFY(pHandbook->Find("Outside engines"));
    const int nPlace = pHandbook->GetBrowser()->textCursor().position();
    pHandbook->close();
    QVERIFY(!pHandbook->isVisible());
    QCOMPARE(Open(), pHandbook);
    QVERIFY(pHandbook->isVisible());
    QCOMPARE(pHandbook->GetBrowser()->textCursor().position(), nPlace);
    QCOMPARE(m_pFrame->findChildren<CHandbook*>().size(), 1);
}

void CHandbookTest::PageAndPicturesLoad()
{
    CHandbook* pHandbook = Open();
    QTextBrowser* pBrowser = pHandbook->GetBrowser();
    const QString strText = pBrowser->toPlainText();
    for (const char* pszHeading : {"The rules", "A turn, step by step", "Win Chances"})
        QVERIFY2(strText.contains(pszHeading), pszHeading);
    // Every picture the page names is in the program's resources.
    QStringList images;
    for (QTextBlock block = pBrowser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat().name();
    QCOMPARE(images, QStringList({"start.png", "firstturn.png"}));
    for (const QString& strName : images) {
        const QVariant image = pBrowser->loadResource(QTextDocument::ImageResource, strName);
        QVERIFY2(!QImage::fromData(image.toByteArray()).isNull(), qPrintable(strName));
    }
}

void CHandbookTest::FindGoesRoundTheText()
{
    CHandbook* pHandbook = Open();
    const QString strText = pHandbook->GetBrowser()->toPlainText();
    // Every place of the word in the text, in order.
    QList<int> places;
    for (int n = strText.indexOf("blunder", 0, Qt::CaseInsensitive); n >= 0;
         n = strText.indexOf("blunder", n + 1, Qt::CaseInsensitive))
        places << n;
    QVERIFY(places.size() >= 2);

    QList<int> forward;
    for (int i = 0; i <= places.size(); ++i)
        forward << FindPosition(*pHandbook, "blunder");
    // Each place once, then round the end to the first again.
    QCOMPARE(forward.mid(0, places.size()), places);
    QCOMPARE(forward.last(), places.first());
    QCOMPARE(pHandbook->GetBrowser()->textCursor().selectedText().toLower(), QString("blunder"));

    // Backwards from the first: round the start to the last.
    QCOMPARE(FindPosition(*pHandbook, "blunder", true), places.last());
    QCOMPARE(FindPosition(*pHandbook, "blunder", true), places[places.size() - 2]);
    QVERIFY(pHandbook->GetFindResult().isEmpty());
}

void CHandbookTest::FindFieldFindsAsTyped()
{
    CHandbook* pHandbook = Open();
    QLineEdit* pField = pHandbook->GetFindField();
    QTextBrowser* pBrowser = pHandbook->GetBrowser();
    const QString strText = pBrowser->toPlainText();
    QTest::keyClicks(pField, "Ask the");
    QCOMPARE(pBrowser->textCursor().selectedText(), QString("Ask the"));
    QCOMPARE(pBrowser->textCursor().selectionStart(), int(strText.indexOf("Ask the")));
    // The place grows with the word, then Enter goes on to the next.
    QTest::keyClicks(pField, " Expert");
    QCOMPARE(pBrowser->textCursor().selectedText(), QString("Ask the Expert"));
    const int nFirst = pBrowser->textCursor().selectionStart();
    QTest::keyClick(pField, Qt::Key_Return);
    QCOMPARE(pBrowser->textCursor().selectionStart(),
             int(strText.indexOf("Ask the Expert", nFirst + 1)));
}

void CHandbookTest::NothingFoundLeavesTheReaderWhereTheyWere()
{
    CHandbook* pHandbook = Open();
    QVERIFY(pHandbook->Find("mistake"));
    const QTextCursor before = pHandbook->GetBrowser()->textCursor();
    QVERIFY(!pHandbook->Find("xyzzy"));
    QCOMPARE(pHandbook->GetFindResult(), QString("Not found"));
    QCOMPARE(pHandbook->GetBrowser()->textCursor(), before);
    // The next search that finds something says nothing more.
    QVERIFY(pHandbook->Find("mistake"));
    QVERIFY(pHandbook->GetFindResult().isEmpty());
}

void CHandbookTest::NamesEveryCommandAndKey()
{
    const QString strText = Open()->GetBrowser()->toPlainText();
    QStringList missing;
    QStringList texts;
    CollectMenuTexts(m_pFrame->menuBar()->actions(), texts);
    for (const QString& strMenuText : texts)
        if (!strText.contains(strMenuText))
            missing << strMenuText;
    // The keys of every command, menu or not, as the menus write them; the clipboard's keys
    // never do anything.
    for (QAction* pAction : m_pFrame->actions()) {
        const int nId = pAction->data().toInt();
        if (nId == ID_EDIT_CUT || nId == ID_EDIT_COPY || nId == ID_EDIT_PASTE)
            continue;
        for (const QKeySequence& key : pAction->shortcuts())
            if (!strText.contains(key.toString(QKeySequence::PortableText)))
                missing << key.toString(QKeySequence::PortableText);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

// Each row of the keys' table that names a menu command, "Game > New Game", gives exactly the
// keys that command has.
void CHandbookTest::KeysTableMatchesTheMenus()
{
    QFile page(QStringLiteral(":/handbook/handbook.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString strPage = QString::fromUtf8(page.readAll());
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>(\\w+) &gt; ([^<:]*)"));
    int nRows = 0;
    for (const QRegularExpressionMatch& match : row.globalMatch(strPage)) {
        const QString strMenu = match.captured(2);
        const QString strItem = match.captured(3).trimmed();
        QAction* pFound = nullptr;
        for (QAction* pMenuAction : m_pFrame->menuBar()->actions()) {
            if (PlainMenuText(pMenuAction->text()) != strMenu)
                continue;
            for (QAction* pAction : pMenuAction->menu()->actions())
                if (PlainMenuText(pAction->text()) == strItem)
                    pFound = pAction;
        }
        QVERIFY2(pFound, qPrintable(strMenu + " > " + strItem));
        QStringList keys;
        for (const QKeySequence& key : pFound->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        QCOMPARE(match.captured(1), keys.join(", "));
        ++nRows;
    }
    QVERIFY(nRows > 10);
}

QTEST_MAIN(CHandbookTest)
#include "handbook_test.moc"
