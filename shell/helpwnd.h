#pragma once

#include <QMdiSubWindow>
#include <QStringList>

#include "helptexts.h"

// The help window: a captioned, sizeable child window of the board pane showing one of the help
// texts, black on white, one line every 20 pixels. Closing it only hides it; the object and its
// text number stay for the next help command.
class CHelpWnd : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Starts hidden: the window appears with the first help command.
    explicit CHelpWnd(QWidget* pParent);
    ~CHelpWnd() override;

    // Chooses the text to show; does not repaint. A screen reader reads the text as the
    // window's description, line by line.
    void SetText(int nText)
    {
        m_nText = nText;
        setAccessibleDescription(GetLines().join(u'\n'));
    }
    int GetText() const { return m_nText; }
    const QStringList& GetLines() const { return m_astrText[m_nText]; }

    // Whether the window is on screen (it may be minimised).
    bool IsOpen() const { return !isHidden(); }
    // Brings the window up anew, in its normal state, with the title and the geometry given
    // (the whole window including its frame, in the parent's coordinates).
    void Create(const QString& strTitle, const QRect& rcWindow);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nText = HELP_RULES;
    QStringList m_astrText[HELP_TEXT_COUNT];
};
