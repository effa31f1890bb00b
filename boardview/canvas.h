#pragma once

#include <QImage>
#include <QRegion>
#include <memory>
#include <vector>

// The pixels a stamp covers, row by row: pixels nLeft to nRight of row nRow, counted from the
// top-left corner of the stamp's rectangle.
struct CSpan
{
    int nRow, nLeft, nRight;
};
using CStampShape = std::shared_ptr<const std::vector<CSpan>>;

// An off-screen picture of the pane, composed over the board image. It keeps track of where it
// may differ from the board, so that putting the board back and showing a new picture touch only
// those places instead of the whole pane. Every write goes through Draw or DrawStamp.
//
// A stamp is a fixed picture copied over its shape, whatever lies under it: a piece, a patch of
// labels. The canvas remembers the stamps it shows until something is drawn over them. Putting
// the board back for a new frame is owed rather than done at once: a stamp the new frame puts on
// the same place again is found there and left as it is, and the board is put back, when the
// picture is next looked at, only where the new frame has not brought back what was there.
class CCanvas
{
public:
    // A picture of the given size (none when it is empty). Its contents are undefined, so all of
    // it counts as changed.
    void Create(const QSize& size);
    bool IsNull() const { return m_image.isNull(); }
    const QImage& GetImage() const;

    // The image, for drawing inside rgn, which counts as changed from then on.
    QImage& Draw(const QRegion& rgn);
    // Puts the stamp nKey, of the given shape within rc (every pixel of rc when it is null), on
    // rc: paint(image) copies it there, unless the canvas shows that stamp there already.
    template <class Paint>
    void DrawStamp(const QRect& rc, qint64 nKey, const CStampShape& shape, Paint paint)
    {
        if (!KeepStamp(rc, nKey))
            paint(BeginStamp(rc, nKey, shape));
    }
    // Whether the frame being composed has drawn nothing inside rgn yet: a stamp put there now
    // lies on the board.
    bool ShowsBoard(const QRegion& rgn) const;

    // Puts the board image back inside rc.
    void RestoreBoard(const QImage& board, const QRect& rc);
    // Puts the board image back wherever the picture has changed, to compose a new frame. The
    // board must stay as it is until the canvas is next looked at, created or restored.
    void RestoreBoard(const QImage& board);
    // Copies the area rc of another picture over this one.
    void CopyFrom(const CCanvas& src, const QRect& rc);
    // Where this picture and another of the same board may differ.
    QRegion DifferenceFrom(const CCanvas& other) const;

    void swap(CCanvas& other) noexcept;

private:
    struct CStamp
    {
        QRect rc;
        qint64 nKey;
        CStampShape shape;
        bool bOwed;  // shown before the frame being composed, which has not put it there again
    };

    bool KeepStamp(const QRect& rc, qint64 nKey);
    QImage& BeginStamp(const QRect& rc, qint64 nKey, const CStampShape& shape);
    const CStamp* FindStamp(const QRect& rc, qint64 nKey) const;
    // Puts back the board owed inside rgn, or everywhere; stamps the frame has put again stay.
    void PayBoard(const QRegion& rgn) const;
    void PayBoard() const;
    // Copies the board over rc except where a stamp that stays lies.
    void CopyBoardAround(const QRect& rc) const;
    // Forgets the stamps that meet rgn, or whose shapes meet the stamp's: those owed go back to
    // the board, what the others show counts as drawn.
    void DropStamps(const QRegion& rgn) const;
    void DropStamps(const CStamp& stamp) const;
    template <class Pred> void DropStampsIf(Pred pred) const;
    void RestoreShape(const CStamp& stamp) const;

    // The board owed is put back when the picture is next looked at, hence mutable.
    mutable QImage m_image;
    mutable QRegion m_rgnDrawn;            // where anything but a stamp may differ from the board
    mutable QRegion m_rgnOwed;             // the part of m_rgnDrawn where the board is owed
    mutable std::vector<CStamp> m_stamps;  // their shapes do not meet
    const QImage* m_pBoard = nullptr;      // the board owed
};
