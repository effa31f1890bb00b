#include "helpwnd.h"

#include <QPainter>

namespace {

constexpr int LINE_PITCH = 20;
constexpr int TEXT_LEFT = 6;
constexpr int TEXT_TOP = 4;

}  // namespace

CHelpWnd::CHelpWnd(QWidget* pParent) : QMdiSubWindow(pParent)
{
    for (int nText = 0; nText < HELP_TEXT_COUNT; ++nText)
        m_astrText[nText] = HelpTextLines(nText);
    hide();
}

CHelpWnd::~CHelpWnd() = default;

void CHelpWnd::Create(const QString& strTitle, const QRect& rcWindow)
{
    setWindowTitle(strTitle);
    setWindowState(Qt::WindowNoState);
    setGeometry(rcWindow);
    show();
}

void CHelpWnd::paintEvent(QPaintEvent* pEvent)
{
    // The frame and the title bar are the base class's; the client area is ours.
    QMdiSubWindow::paintEvent(pEvent);
    const QRect rcClient = contentsRect();
    if (rcClient.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRect(rcClient);
    painter.fillRect(rcClient, Qt::white);
    painter.setPen(Qt::black);
    const QStringList& lines = GetLines();
    // Each line is anchored at its top-left corner and never wrapped; the client edge cuts it.
    const int nAscent = painter.fontMetrics().ascent();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(rcClient.left() + TEXT_LEFT,
                         rcClient.top() + TEXT_TOP + LINE_PITCH * i + nAscent, lines[i]);
}
