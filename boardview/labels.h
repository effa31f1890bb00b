#pragma once

#include <QFont>
#include <QPoint>
#include <QRegion>
#include <vector>

#include "boardlayout.h"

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
QRegion GetLabelRegion(const std::vector<CLabel>& labels, const QFont& font, const QPaintDevice& device);

void DrawLabels(QPainter& dc, const std::vector<CLabel>& labels, const QFont& font);
