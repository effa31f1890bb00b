#include "labels.h"

#include <QFontMetrics>
#include <QPainter>

#include "blit.h"
#include "canvas.h"

namespace {

constexpr QRgb LABEL_TEXT = qRgb(100, 50, 0);

}  // namespace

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
    const int n = BOARD_SIZE;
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

namespace {

// Every pixel one label may cover: the text box and the glyph's ink, with a pixel around for
// the anti-aliased edge.
QRect LabelRect(const CLabel& label, const QFontMetrics& metrics)
{
    const QChar ch(QLatin1Char(label.ch));
    const QRect rcBox(label.ptTopLeft, QSize(metrics.horizontalAdvance(ch), metrics.height()));
    const QRect rcInk = metrics.boundingRect(ch).translated(label.ptTopLeft.x(),
                                                            label.ptTopLeft.y() + metrics.ascent());
    return (rcBox | rcInk).adjusted(-1, -1, 1, 1);
}

}  // namespace

QRegion GetLabelRegion(const std::vector<CLabel>& labels, const QFont& font,
                       const QPaintDevice& device)
{
    const QFontMetrics metrics(font, &device);
    QRegion rgn;
    for (const CLabel& label : labels)
        rgn |= LabelRect(label, metrics);
    return rgn;
}

void DrawLabels(QPainter& dc, const std::vector<CLabel>& labels, const QFont& font)
{
    dc.setFont(font);
    dc.setPen(QColor(LABEL_TEXT));
    // drawText places the baseline at the given point; the label's point is its top-left.
    const int nAscent = dc.fontMetrics().ascent();
    for (const CLabel& label : labels)
        dc.drawText(label.ptTopLeft.x(), label.ptTopLeft.y() + nAscent,
                    QString(QLatin1Char(label.ch)));
}

void CLabelLayer::Build(const CBoardLayout& layout, const QImage& board)
{
    m_font = CreateLabelFont(layout);
    m_labels = GetLabels(layout);
    m_rgn = QRegion();
    m_patches.clear();
    if (board.isNull())
        return;
    // Labels whose areas meet share a patch and are drawn into it in their own order (the middle
    // row's letter and the middle column's digit come twice, on the same place).
    struct CGroup
    {
        QRect rc;
        std::vector<CLabel> labels;
    };
    const QFontMetrics metrics(m_font, &board);
    std::vector<CGroup> groups;
    for (const CLabel& label : m_labels) {
        CGroup group{LabelRect(label, metrics), {label}};
        m_rgn |= group.rc;
        // Swallows every earlier group the new one meets, until it meets none.
        for (auto it = groups.begin(); it != groups.end();) {
            if (!it->rc.intersects(group.rc)) {
                ++it;
                continue;
            }
            group.rc |= it->rc;
            group.labels.insert(group.labels.begin(), it->labels.begin(), it->labels.end());
            groups.erase(it);
            it = groups.begin();
        }
        groups.push_back(std::move(group));
    }
    for (CGroup& group : groups) {
        const QRect rc = group.rc & board.rect();
        if (rc.isEmpty())
            continue;
        CPatch patch{rc, QImage(rc.size(), QImage::Format_RGB32)};
        BitBlt(patch.image, QPoint(0, 0), board, rc);
        QPainter dc(&patch.image);
        dc.translate(-rc.topLeft());
        DrawLabels(dc, group.labels, m_font);
        dc.end();
        m_patches.push_back(std::move(patch));
    }
}

void CLabelLayer::Draw(CCanvas& dc) const
{
    // The patches hold the labels over the board; where the canvas differs from the board under
    // them, the labels are drawn afresh.
    if (!dc.ShowsBoard(m_rgn)) {
        QPainter painter(&dc.Draw(m_rgn));
        DrawLabels(painter, m_labels, m_font);
        return;
    }
    for (const CPatch& patch : m_patches)
        dc.DrawStamp(patch.rc, patch.image.cacheKey(), nullptr, [&](QImage& image) {
            BitBlt(image, patch.rc.topLeft(), patch.image, patch.image.rect());
        });
}
