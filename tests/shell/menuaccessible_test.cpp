// The menus' rows as a screen reader gets them: named by their text alone, with the key as the
// row's accelerator, their check marks and a press that runs the command.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "shell/commandids.h"
#include "tests/shell/shelltest.h"

// The slots share one window, opened in initTestCase() and closed in cleanupTestCase(). What a
// slot changes is seen by the next one, so a slot should put back what it switches.
class CMenuAccessibleTest : public QObject
{
    Q_OBJECT

private:
    // The row of the command in its menu as a reader sees it.
    QAccessibleInterface* Row(int nId)
    {
        QAction* pAction = m_shown.m_pFrame->GetCommand(nId);
        // The search includes submenus. The position of an action in its menu serves as the child
        // number for the reader, which holds because separators count as children too.
        for (QMenu* pMenu : m_shown.m_pFrame->menuBar()->findChildren<QMenu*>()) {
            const qsizetype nIndex = pMenu->actions().indexOf(pAction);
            if (nIndex >= 0)
                return QAccessible::queryAccessibleInterface(pMenu)->child(int(nIndex));
        }
        // Null when no menu holds the command, such as one reached by its key only.
        return nullptr;
    }

    // Declared before the frame, so it is destroyed after it.
    QTemporaryDir m_settingsDir;
    CShownFrame m_shown;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Must come before ShowFrame(), so that the window starts with the scratch settings.
        UseScratchSettings(m_settingsDir.path());
        QVERIFY(m_shown.ShowFrame());
    }
    void cleanupTestCase() { m_shown.CloseFrame(); }

    void rowsAreNamedByTheirTextAlone()
    {
        // An empty key means the reader must get no accelerator. Undo Turn also answers to
        // Alt+Backspace, but only its first key, Ctrl+Z, is expected.
        const struct
        {
            int nId;
            const char* pszName;
            const char* pszKey;
        } rows[] = {
            {ID_FILE_OPEN, "Open...", "Ctrl+O"},
            {ID_FILE_SAVE_AS, "Save As...", "Ctrl+Shift+S"},
            {ID_GAME_NEW, "New Game", "F2"},
            {ID_GAME_DESCRIBE_POSITION, "Describe Position", "Ctrl+D"},
            {ID_EDIT_UNDO, "Undo Turn", "Ctrl+Z"},
            {ID_VIEW_TILE_MARKS, "Tile Marks", ""},
            {ID_HELP_NOTES, "Notes on Computer Players", ""},
        };
        for (const auto& r : rows) {
            QAccessibleInterface* pRow = Row(r.nId);
            QVERIFY2(pRow, r.pszName);
            QCOMPARE(pRow->role(), QAccessible::MenuItem);
            QCOMPARE(pRow->text(QAccessible::Name), QString(r.pszName));
            QCOMPARE(pRow->text(QAccessible::Accelerator), QString(r.pszKey));
        }
        // No row of any menu carries a tab or a mnemonic's ampersand.
        for (QMenu* pMenu : m_shown.m_pFrame->menuBar()->findChildren<QMenu*>()) {
            QAccessibleInterface* pReader = QAccessible::queryAccessibleInterface(pMenu);
            // Equal counts make child i stand for action i, which Row() relies on.
            QCOMPARE(pReader->childCount(), int(pMenu->actions().size()));
            for (int i = 0; i < pReader->childCount(); ++i) {
                const QString strName = pReader->child(i)->text(QAccessible::Name);
                QVERIFY2(!strName.contains(u'\t') && !strName.contains(u'&'), qPrintable(strName));
                // Parent and index must lead back to the same row, so a reader can walk the menu
                // both ways.
                QCOMPARE(pReader->child(i)->parent(), pReader);
                QCOMPARE(pReader->indexOfChild(pReader->child(i)), i);
            }
        }
    }

    void checkMarksAndPresses()
    {
        QAccessibleInterface* pMarks = Row(ID_VIEW_TILE_MARKS);
        QVERIFY(pMarks->state().checkable);
        // Relies on Tile Marks being off under scratch settings.
        QVERIFY(!pMarks->state().checked);
        QAccessibleActionInterface* pAction = pMarks->actionInterface();
        QVERIFY(pAction);
        // Switches the mark through the reader's own interface; the state is then asked for again,
        // so it must follow the command. The second toggle restores the start.
        pAction->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(pMarks->state().checked);
        pAction->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!pMarks->state().checked);

        Row(ID_GAME_DESCRIBE_POSITION)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Only the end is compared, since other text comes before it. It holds while no slot has
        // played a turn in the shared window.
        QVERIFY(m_shown.m_pFrame->GetStatusText().endsWith("No turn played yet."));
    }
};

QTEST_MAIN(CMenuAccessibleTest)
#include "menuaccessible_test.moc"
