#include "canvas.h"

#include <algorithm>

#include "blit.h"

namespace {

// Calls visit(y, left, right) for each row of the stamp's shape that lies on rows nTop to
// nBottom, with the row and the columns in the picture's coordinates.
template <class Visit>
void ForEachSpan(const QRect& rc, const CStampShape& shape, int nTop, int nBottom, Visit visit)
{
    nTop = std::max(nTop, rc.top());
    nBottom = std::min(nBottom, rc.bottom());
    if (!shape) {
        for (int y = nTop; y <= nBottom; ++y)
            visit(y, rc.left(), rc.right());
        return;
    }
    // The spans are in row order.
    auto it = std::lower_bound(shape->begin(), shape->end(), nTop - rc.top(),
                               [](const CSpan& span, int nRow) { return span.nRow < nRow; });
    for (; it != shape->end() && it->nRow + rc.top() <= nBottom; ++it)
        visit(it->nRow + rc.top(), it->nLeft + rc.left(), it->nRight + rc.left());
}

}  // namespace

void CCanvas::Create(const QSize& size)
{
    m_image = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    m_rgnDrawn = m_image.rect();
    m_rgnOwed = QRegion();
    m_stamps.clear();
    m_pBoard = nullptr;
}

const QImage& CCanvas::GetImage() const
{
    PayBoard();
    return m_image;
}

QImage& CCanvas::Draw(const QRegion& rgn)
{
    const QRegion rgnIn = rgn & m_image.rect();
    PayBoard(rgnIn);
    DropStamps(rgnIn);
    m_rgnDrawn |= rgnIn;
    return m_image;
}

bool CCanvas::KeepStamp(const QRect& rc, qint64 nKey)
{
    // Whatever was drawn over a stamp since it was put there has dropped it.
    auto* pStamp = const_cast<CStamp*>(FindStamp(rc, nKey));
    if (!pStamp)
        return false;
    pStamp->bOwed = false;
    return true;
}

QImage& CCanvas::BeginStamp(const QRect& rc, qint64 nKey, const CStampShape& shape)
{
    // The stamps it covers: those owed go back to the board first, so that paying them later
    // cannot wipe it; those the frame has put are covered for good.
    const CStamp stamp{rc, nKey, shape, false};
    DropStamps(stamp);
    m_stamps.push_back(stamp);
    return m_image;
}

const CCanvas::CStamp* CCanvas::FindStamp(const QRect& rc, qint64 nKey) const
{
    const auto it = std::find_if(m_stamps.begin(), m_stamps.end(), [&](const CStamp& stamp) {
        return stamp.rc == rc && stamp.nKey == nKey;
    });
    return it == m_stamps.end() ? nullptr : &*it;
}

bool CCanvas::ShowsBoard(const QRegion& rgn) const
{
    if ((m_rgnDrawn - m_rgnOwed).intersects(rgn))
        return false;
    return std::none_of(m_stamps.begin(), m_stamps.end(), [&](const CStamp& stamp) {
        return !stamp.bOwed && rgn.intersects(stamp.rc);
    });
}

void CCanvas::RestoreBoard(const QImage& board, const QRect& rc)
{
    DropStamps(QRegion(rc));
    CopyArea(m_image, board, rc);
    m_rgnDrawn -= rc;
    m_rgnOwed -= rc;
}

void CCanvas::RestoreBoard(const QImage& board)
{
    m_pBoard = &board;
    m_rgnOwed = m_rgnDrawn;
    for (CStamp& stamp : m_stamps)
        stamp.bOwed = true;
}

void CCanvas::PayBoard(const QRegion& rgn) const
{
    // Owed stamps go back to the board whole: nothing of the new frame lies on them yet.
    std::erase_if(m_stamps, [&](const CStamp& stamp) {
        if (!stamp.bOwed || !rgn.intersects(stamp.rc))
            return false;
        RestoreShape(stamp);
        return true;
    });
    const QRegion rgnPaid = m_rgnOwed & rgn;
    if (rgnPaid.isEmpty())
        return;
    for (const QRect& rc : rgnPaid)
        CopyBoardAround(rc);
    m_rgnDrawn -= rgnPaid;
    m_rgnOwed -= rgnPaid;
}

void CCanvas::PayBoard() const { PayBoard(m_image.rect()); }

void CCanvas::CopyBoardAround(const QRect& rc) const
{
    // Only stamps the new frame has put remain; their shapes stay. Away from them the board goes
    // back in whole rows.
    QRegion rgnStamps;
    for (const CStamp& stamp : m_stamps)
        rgnStamps |= stamp.rc & rc;
    for (const QRect& rcPlain : QRegion(rc) - rgnStamps)
        CopyArea(m_image, *m_pBoard, rcPlain);
    std::vector<std::pair<int, int>> spans;
    for (const QRect& rcNear : rgnStamps) {
        std::vector<const CStamp*> kept;
        for (const CStamp& stamp : m_stamps)
            if (stamp.rc.intersects(rcNear))
                kept.push_back(&stamp);
        for (int y = rcNear.top(); y <= rcNear.bottom(); ++y) {
            spans.clear();
            for (const CStamp* pStamp : kept)
                ForEachSpan(pStamp->rc, pStamp->shape, y, y,
                            [&](int, int nLeft, int nRight) { spans.emplace_back(nLeft, nRight); });
            std::sort(spans.begin(), spans.end());
            // The row's pixels from x on, up to the next span, then past it.
            int x = rcNear.left();
            for (const auto& [nLeft, nRight] : spans) {
                const int nEnd = std::min(nLeft, rcNear.right() + 1);
                if (nEnd > x)
                    CopyArea(m_image, *m_pBoard, QRect(x, y, nEnd - x, 1));
                x = std::max(x, nRight + 1);
            }
            if (x <= rcNear.right())
                CopyArea(m_image, *m_pBoard, QRect(x, y, rcNear.right() + 1 - x, 1));
        }
    }
}

template <class Pred> void CCanvas::DropStampsIf(Pred pred) const
{
    // Owed stamps go back to the board.
    std::erase_if(m_stamps, [&](const CStamp& stamp) {
        if (!stamp.bOwed || !pred(stamp))
            return false;
        RestoreShape(stamp);
        return true;
    });
    // What a stamp of the new frame shows stays, no longer known for what it is; the board owed
    // around it is paid first, while the stamp still keeps it from being wiped.
    std::vector<QRect> dropped;
    for (const CStamp& stamp : m_stamps)
        if (pred(stamp))
            dropped.push_back(stamp.rc & m_image.rect());
    if (dropped.empty())
        return;
    for (const QRect& rc : dropped)
        PayBoard(rc);
    std::erase_if(m_stamps, pred);
    for (const QRect& rc : dropped)
        m_rgnDrawn |= rc;
}

void CCanvas::RestoreShape(const CStamp& stamp) const
{
    ForEachSpan(stamp.rc, stamp.shape, stamp.rc.top(), stamp.rc.bottom(),
                [&](int y, int nLeft, int nRight) {
                    CopyArea(m_image, *m_pBoard, QRect(nLeft, y, nRight - nLeft + 1, 1));
                });
}

void CCanvas::DropStamps(const QRegion& rgn) const
{
    DropStampsIf([&](const CStamp& stamp) { return rgn.intersects(stamp.rc); });
}

void CCanvas::DropStamps(const CStamp& covering) const
{
    DropStampsIf([&](const CStamp& stamp) {
        const QRect rc = stamp.rc & covering.rc;
        if (rc.isEmpty())
            return false;
        bool bMeet = false;
        ForEachSpan(
            stamp.rc, stamp.shape, rc.top(), rc.bottom(), [&](int y, int nLeft, int nRight) {
                ForEachSpan(covering.rc, covering.shape, y, y, [&](int, int nLeft2, int nRight2) {
                    bMeet = bMeet || (nLeft <= nRight2 && nLeft2 <= nRight);
                });
            });
        return bMeet;
    });
}

void CCanvas::CopyFrom(const CCanvas& src, const QRect& rc)
{
    src.PayBoard();
    const QRect rcIn = rc & m_image.rect();
    if (rcIn == m_image.rect() && src.m_image.size() == m_image.size()) {
        // The whole picture: its pixels are shared until either canvas draws again.
        m_image = src.m_image;
        m_rgnDrawn = src.m_rgnDrawn;
        m_rgnOwed = QRegion();
        m_stamps = src.m_stamps;
        m_pBoard = src.m_pBoard;
        return;
    }
    PayBoard();
    DropStamps(QRegion(rcIn));
    CopyArea(m_image, src.m_image, rcIn);
    m_rgnDrawn = (m_rgnDrawn - rcIn) | (src.m_rgnDrawn & rcIn);
    for (const CStamp& stamp : src.m_stamps) {
        const QRect rcStamp = stamp.rc & m_image.rect();
        if (rcIn.contains(rcStamp))
            m_stamps.push_back(stamp);
        else
            m_rgnDrawn |= rcStamp & rcIn;
    }
}

QRegion CCanvas::DifferenceFrom(const CCanvas& other) const
{
    PayBoard();
    other.PayBoard();
    // Each stamp's shape shows the same wherever it lies; the rest of the picture is the board
    // outside what was drawn.
    QRegion rgn = m_rgnDrawn | other.m_rgnDrawn;
    for (const CStamp& stamp : m_stamps)
        if (!other.FindStamp(stamp.rc, stamp.nKey))
            rgn |= stamp.rc;
    for (const CStamp& stamp : other.m_stamps)
        if (!FindStamp(stamp.rc, stamp.nKey))
            rgn |= stamp.rc;
    return rgn & m_image.rect();
}

void CCanvas::swap(CCanvas& other) noexcept
{
    m_image.swap(other.m_image);
    m_rgnDrawn.swap(other.m_rgnDrawn);
    m_rgnOwed.swap(other.m_rgnOwed);
    m_stamps.swap(other.m_stamps);
    std::swap(m_pBoard, other.m_pBoard);
}
