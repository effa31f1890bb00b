#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <vector>

#include "boardlayout.h"

class CCanvas;

class QPainter;
class QPaintDevice;

// One label: a row letter or a column digit with the top-left corner of its text box.
struct CLabel
{
    QPoint ptTopLeft;
    char ch;
};

// The label font for a layout: "Arial" bold, its size following the cell size.
QFont CreateLabelFont(const CBoardLayout& layout);

// The row letters down the left sides and the column digits along the top and upper right, in
// drawing order; the middle row's letter and the middle column's digit come twice.
std::vector<CLabel> GetLabels(const CBoardLayout& layout);

// Every pixel the labels may cover when drawn in the font on the device.
QRegion GetLabelRegion(const std::vector<CLabel>& labels, const QFont& font,
                       const QPaintDevice& device);

void DrawLabels(QPainter& dc, const std::vector<CLabel>& labels, const QFont& font);

// The labels of one layout, drawn once over the board image. Shaping and rasterising the glyphs
// costs more than the rest of a frame at large sizes, so a frame copies the finished labels from
// here; only where something other than the board lies under a label are they drawn as text.
class CLabelLayer
{
public:
    // Lays the labels out and draws them over the board image, which the layer copies from.
    void Build(const CBoardLayout& layout, const QImage& board);

    // The labels over the canvas, exactly as DrawLabels would draw them there.
    void Draw(CCanvas& dc) const;

private:
    // Labels whose pixels meet, drawn together over the board in one picture of their area.
    struct CPatch
    {
        QRect rc;
        QImage image;
    };

    QFont m_font;
    std::vector<CLabel> m_labels;
    QRegion m_rgn;  // every pixel the labels may cover
    std::vector<CPatch> m_patches;
};
