#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

// The Kelda Handbook: a window of its own beside the game with the whole guide for players, from
// a resource page, scrolled freely and searched with the find field above it. Enter or F3 finds
// the next place, Shift+F3 the one before, going round the end of the text; Ctrl+F goes to the
// field, Escape closes the window.
class CHandbook : public QWidget
{
    Q_OBJECT

public:
    explicit CHandbook(QWidget* pParent);

    // Selects and shows the next place of strText after the selection (before it when
    // bBackward), from the other end of the text when there is none; false when the text holds
    // it nowhere, which the window then says.
    bool Find(const QString& strText, bool bBackward = false);

    QTextBrowser* GetBrowser() const { return m_pText; }
    QLineEdit* GetFindField() const { return m_pFind; }
    // Empty, or what the last search could not find.
    QString GetFindResult() const;

private:
    // As the person types: from the start of the place found so far, so that it grows.
    void OnFindEdited();

    QTextBrowser* m_pText;
    QLineEdit* m_pFind;
    QLabel* m_pFindResult;
};
