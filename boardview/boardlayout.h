#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "engine/geometry.h"
#include "engine/coord.h"

// Screen arithmetic is done in doubles and becomes a pixel as (int)(v + 0.5). The cast truncates
// toward zero, so a value left of or above the origin is not rounded to the nearest integer.
inline int ToPixel(double v) { return static_cast<int>(v + 0.5); }
inline QPoint ToPixel(const QPointF& pt) { return QPoint(ToPixel(pt.x()), ToPixel(pt.y())); }

// Where the board lies in the pane. The cell size follows from the client area so that the board
// fits whatever the pane's shape; tile centres, piece sizes and hit tests follow from the cell
// size. The board size N is the geometry's (engine/geometry.h).
//
// All of it is in the pixels of the images the board is drawn in, the screen's device pixels:
// on a screen with a device pixel ratio of 2 the client area is twice the pane's logical size,
// and the board is drawn at that resolution rather than enlarged.
struct CBoardLayout
{
    QRect m_rcClient;          // the client area at the last layout; left and top are 0
    double m_dCellSize = 0.0;  // distance between the centres of neighbouring cells
    int m_nPieceRadius = 0;
    int m_nPieceSize = 1;     // edge of a piece's square image: 2r + 1
    QSize m_sizePiece{1, 1};  // (m_nPieceSize, m_nPieceSize)
    double m_dRatio = 1.0;    // device pixels per logical pixel
    bool m_bPage = false;     // laid out for a page: the one-pixel lines widen with the ratio too,
                              // and the paper stays white around the board

    // The layout for a client area of the given size in device pixels.
    static CBoardLayout FromClient(const QSize& sizeClient, double dRatio = 1.0);

    // Between the pane's logical pixels and the device pixels of the layout. Areas grow to whole
    // pixels on both sides; at a ratio of 1 every conversion leaves its argument as it is.
    QPoint ToDevice(const QPointF& ptLogical) const { return (ptLogical * m_dRatio).toPoint(); }
    QPoint ToLogical(const QPoint& ptDevice) const
    {
        return (QPointF(ptDevice) / m_dRatio).toPoint();
    }
    QRect ToDevice(const QRect& rcLogical) const { return ScaleOut(rcLogical, m_dRatio); }
    QRect ToLogical(const QRect& rcDevice) const { return ScaleOut(rcDevice, 1 / m_dRatio); }
    QRegion ToLogical(const QRegion& rgnDevice) const;

    // A pen of nWidth logical pixels, in device pixels: strokes keep their weight at any ratio.
    // (Lines of one pixel, the tile edges and bevels, stay one device pixel: sharp, not doubled.)
    int ScalePen(int nWidth) const { return ToPixel(nWidth * m_dRatio); }
    // The width of the one-pixel lines: one device pixel on a screen, and on a page as much of it
    // as a pixel of the screen covers, so that the page shows the screen's picture enlarged.
    int HairlineWidth() const { return m_bPage ? ScalePen(1) : 1; }

    // The board centre C: the middle of the client area, truncated.
    QPoint GetCentre() const;
    // The centre of cell (x, y) in doubles, for a board centred on ptCentre.
    QPointF GetCellCentre(const QPoint& ptCentre, int x, int y) const;
    // The pixel at the centre of a cell's tile; defined on and off the board.
    QPoint CellToPoint(const CCoord& cell) const;
    // The nearest board cell whose centre is closer than 0.85 cell sizes, or (-1, -1).
    CCoord PointToCell(const QPoint& pt) const;
    // The size of the label font in tenths of a point.
    int GetLabelFontSize() const { return static_cast<int>(2.5 * m_dCellSize); }

private:
    // The smallest rectangle of whole pixels that covers rc scaled by dFactor.
    static QRect ScaleOut(const QRect& rc, double dFactor);
};

// Visits the board's cells row by row (y outer, x inner), the order in which pieces are drawn.
template <class Visit> void ForEachCellByRow(Visit visit)
{
    const int w = MAX_WIDTH;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y))
                visit(x, y);
}

// Visits the board's cells column by column (x outer, y inner), the order of tiles and hit tests.
template <class Visit> void ForEachCellByColumn(Visit visit)
{
    const int w = MAX_WIDTH;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < w; ++y)
            if (IsValidCell(x, y))
                visit(x, y);
}
