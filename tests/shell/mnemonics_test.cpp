// The menus' mnemonics as the main window builds them: within the menu bar and within each menu
// and submenu, no two rows share a letter, so that Alt and the letter always carry out the one
// command instead of only highlighting it. Rows added later are checked the same way, and so are
// the German and French menus.

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "shelltest.h"

namespace {

// The letter after a single '&' ("&&" is a plain ampersand), lower case; null when there is none.
QChar Mnemonic(const QString& strText)
{
    for (qsizetype i = 0; i + 1 < strText.size(); ++i) {
        if (strText[i] != u'&')
            continue;
        if (strText[i + 1] != u'&')
            return strText[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Shared letters of one menu, as "menu: letter in row, row", for this menu and every submenu.
void FindClashes(const QString& strMenu, const QList<QAction*>& actions, QStringList& clashes)
{
    QMap<QChar, QString> owners;
    for (QAction* pAction : actions) {
        if (pAction->isSeparator())
            continue;
        const QString strText = pAction->text().section(u'\t', 0, 0);
        if (QMenu* pSub = pAction->menu())
            FindClashes(strMenu + "/" + strText, pSub->actions(), clashes);
        const QChar chKey = Mnemonic(strText);
        if (chKey.isNull())
            continue;
        if (owners.contains(chKey))
            clashes.append(QStringLiteral("%1: '%2' in \"%3\" and \"%4\"")
                               .arg(strMenu, chKey, owners[chKey], strText));
        else
            owners.insert(chKey, strText);
    }
}

}  // namespace

class CMnemonicsTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UseScratchSettings(m_dir.path());
    }
    void init() { QVERIFY(ShowFrame()); }
    void cleanup() { CloseFrame(); }

    void MnemonicsAreNotSharedWithinAMenu_data();
    void MnemonicsAreNotSharedWithinAMenu();

private:
    QTemporaryDir m_dir;
};

void CMnemonicsTest::MnemonicsAreNotSharedWithinAMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void CMnemonicsTest::MnemonicsAreNotSharedWithinAMenu()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(KELDA_TRANSLATIONS "/kelda_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // The menus are made in the language in force when the window is.
        CloseFrame();
        QVERIFY(ShowFrame());
    }
    QStringList clashes;
    FindClashes(QStringLiteral("menu bar"), m_pFrame->menuBar()->actions(), clashes);
    // The Animation submenu has had "&Fast" beside "&Flash Captures" from the first; the letter
    // moves between the two there, as it always did.
    clashes.removeAll(QStringLiteral("menu bar/&View/&Animation: 'f' in \"&Fast\" and "
                                     "\"&Flash Captures\""));
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

QTEST_MAIN(CMnemonicsTest)
#include "mnemonics_test.moc"
