/*
 * Works out which lines of the scrolled picture can be reused and which must be drawn. A paint
 * calls MoveTo first, which shifts the pixels and carries over the keys that still hold, then
 * TakeStale, whose stripes the caller draws through PictureToImage. The keys are indexed from
 * FirstBand(), which follows from the device top and the ratio, so keys and top must change
 * together.
 */
#include "listwindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "moveview.h"

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }

int Ceil(double v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

int CListWindow::BandOf(int y)
{
    const int yFirstRow = CMoveView::RowTop(1);
    if (y < yFirstRow)
        return 0;
    return (y - yFirstRow) / CMoveView::ROW_HEIGHT + 1;
}

// Band 0 needs its own case: RowTop(0) is 113, inside the panels.
int CListWindow::BandTop(int nBand) { return nBand == 0 ? 0 : CMoveView::RowTop(nBand); }

void CListWindow::MoveTo(QSize size, int nTop, double dRatio)
{
    const QSize sizeDevice(Ceil(size.width() * dRatio), Ceil(size.height() * dRatio));
    if (m_image.size() != sizeDevice || dRatio != m_dRatio) {
        m_image = QImage(sizeDevice, QImage::Format_RGB32);
        m_dRatio = dRatio;
        m_nTop = nTop;
        m_nDeviceTop = Floor(nTop * dRatio);
        // The ratio and device top are set before this, as FirstBand() and LastBand() read them.
        m_keys.assign(m_image.isNull() ? 0 : LastBand() - FirstBand() + 1, std::nullopt);
        return;
    }
    if (nTop == m_nTop || m_image.isNull())
        return;

    const int nOldTop = m_nDeviceTop;
    // Taken before the device top changes, since the old keys count from here.
    const int nOldFirst = FirstBand();
    std::vector<std::optional<Key>> oldKeys;
    oldKeys.swap(m_keys);
    const int nDeviceTop = Floor(nTop * m_dRatio);
    if (std::abs(nDeviceTop - nOldTop) < m_image.height())
        MoveLines(nDeviceTop - nOldTop);
    m_nTop = nTop;
    m_nDeviceTop = nDeviceTop;

    // A band keeps its key when all of it that is in sight now was in sight before.
    const int nHeight = m_image.height();
    // At ratio 1 and height 100, scrolling from 200 to 210 keeps band 4 (197 to 218), but band 8
    // (281 to 302) was cut off at 300 and loses its key.
    for (int b = FirstBand(); b <= LastBand(); ++b) {
        const int nIndex = b - nOldFirst;
        const auto [yTop, yBottom] = DeviceLines(b);
        const bool bKept = nIndex >= 0 && nIndex < static_cast<int>(oldKeys.size()) &&
                           std::max(yTop, nDeviceTop) >= nOldTop &&
                           std::min(yBottom, nDeviceTop + nHeight) <= nOldTop + nHeight;
        m_keys.push_back(bKept ? oldKeys[static_cast<std::size_t>(nIndex)] : std::nullopt);
    }
}

// The lines move up by dy (down when it is negative), as the picture scrolls under the window.
void CListWindow::MoveLines(int dy)
{
    // Needs |dy| below the height, which MoveTo checks. The ranges may overlap, hence memmove;
    // uncovered lines hold old pixels until their bands are redrawn.
    const int nHeight = m_image.height();
    const auto nBytes = static_cast<std::size_t>(m_image.bytesPerLine());
    const int nKept = nHeight - std::abs(dy);
    if (dy > 0)
        std::memmove(m_image.scanLine(0), m_image.constScanLine(dy), nBytes * nKept);
    else
        std::memmove(m_image.scanLine(-dy), m_image.constScanLine(0), nBytes * nKept);
}

void CListWindow::Forget(int nBand)
{
    const int nIndex = nBand - FirstBand();
    if (nIndex >= 0 && nIndex < static_cast<int>(m_keys.size()))
        m_keys[static_cast<std::size_t>(nIndex)].reset();
}

std::vector<CListWindow::Stripe> CListWindow::TakeStale(const std::function<Key(int)>& key)
{
    std::vector<Stripe> stripes;
    const int nFirst = FirstBand();
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        const int b = nFirst + static_cast<int>(i);
        const Key current = key(b);
        // An empty key equals no key, so an undrawn band is always stale.
        if (m_keys[i] == current)
            continue;
        m_keys[i] = current;
        const auto [yBandTop, yBandBottom] = DeviceLines(b);
        const int yTop = std::max(yBandTop, m_nDeviceTop);
        const int yBottom = std::min(yBandBottom, m_nDeviceTop + m_image.height());
        if (!stripes.empty() && stripes.back().second >= yTop)
            stripes.back().second = yBottom;
        else
            stripes.emplace_back(yTop, yBottom);
    }
    return stripes;
}

QTransform CListWindow::PictureToImage() const
{
    // Points are scaled first, then shifted by whole device lines.
    QTransform transform = QTransform::fromTranslate(0, -m_nDeviceTop);
    if (m_dRatio != 1.0)
        transform.scale(m_dRatio, m_dRatio);
    return transform;
}

QRect CListWindow::ImageArea(const Stripe& deviceLines) const
{
    return {0, deviceLines.first - m_nDeviceTop, m_image.width(),
            deviceLines.second - deviceLines.first};
}

CListWindow::Stripe CListWindow::ToLogical(const Stripe& deviceLines) const
{
    return {Floor(deviceLines.first / m_dRatio), Ceil(deviceLines.second / m_dRatio)};
}

CListWindow::Stripe CListWindow::DeviceLines(int nBand) const
{
    return {Floor(BandTop(nBand) * m_dRatio), Ceil(BandBottom(nBand) * m_dRatio)};
}

int CListWindow::FirstBand() const { return BandOf(Floor(m_nDeviceTop / m_dRatio)); }

int CListWindow::LastBand() const
{
    // The end line is exclusive: 134 lines from the top at ratio 1 reach only band 0.
    return BandOf(Ceil((m_nDeviceTop + m_image.height()) / m_dRatio) - 1);
}
