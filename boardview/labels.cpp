#include "labels.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr QRgb LABEL_TEXT = qRgb(100, 50, 0);

} // namespace

QFont CreateLabelFont(const CBoardLayout& layout)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // In a pane a few pixels high the size rounds to nothing; the default size stands in.
    const int nTenths = layout.GetLabelFontSize();
    if (nTenths > 0)
        font.setPointSizeF(nTenths / 10.0);
    return font;
}

std::vector<CLabel> GetLabels(const CBoardLayout& layout)
{
    // Letters sit on the off-board cell left of each row's first cell, digits on the off-board
    // up-right neighbour of each column's topmost cell.
    const int n = g_Settings.GetSize();
    const double s = layout.m_dCellSize;
    const QPoint ptLetterShift(-static_cast<int>(0.05 * s), -static_cast<int>(0.17 * s));
    const QPoint ptDigitShift(-static_cast<int>(0.14 * s), -static_cast<int>(0.12 * s));
    std::vector<CLabel> labels;
    labels.reserve(4 * n);
    auto add = [&](const CCoord& cell, const QPoint& ptShift, int ch) {
        labels.push_back({layout.CellToPoint(cell) + ptShift, static_cast<char>(ch)});
    };
    for (int i = 0; i < n; ++i) {
        add(CCoord(-1, i), ptLetterShift, 'A' + i);
        add(CCoord(i - 1, n - 1 + i), ptLetterShift, 'A' + n - 1 + i);
    }
    for (int j = 0; j < n; ++j) {
        add(CCoord(j, -1), ptDigitShift, '1' + j);
        add(CCoord(n - 1 + j, j - 1), ptDigitShift, '1' + n - 1 + j);
    }
    return labels;
}

QRegion GetLabelRegion(const std::vector<CLabel>& labels, const QFont& font, const QPaintDevice& device)
{
    // The text box and the glyph's ink, with a pixel around for the anti-aliased edge.
    const QFontMetrics metrics(font, &device);
    QRegion rgn;
    for (const CLabel& label : labels) {
        const QChar ch(QLatin1Char(label.ch));
        const QRect rcBox(label.ptTopLeft, QSize(metrics.horizontalAdvance(ch), metrics.height()));
        const QRect rcInk = metrics.boundingRect(ch).translated(label.ptTopLeft.x(),
                                                                label.ptTopLeft.y() + metrics.ascent());
        rgn |= (rcBox | rcInk).adjusted(-1, -1, 1, 1);
    }
    return rgn;
}

void DrawLabels(QPainter& dc, const std::vector<CLabel>& labels, const QFont& font)
{
    dc.setFont(font);
    dc.setPen(QColor(LABEL_TEXT));
    // drawText places the baseline at the given point; the label's point is its top-left.
    const int nAscent = dc.fontMetrics().ascent();
    for (const CLabel& label : labels)
        dc.drawText(label.ptTopLeft.x(), label.ptTopLeft.y() + nAscent, QString(QLatin1Char(label.ch)));
}
