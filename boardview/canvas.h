#pragma once

#include <QImage>
#include <QRegion>

// An off-screen picture of the pane, composed over the board image. It keeps track of where it
// may differ from the board, so that putting the board back and showing a new picture touch only
// those places instead of the whole pane. Every write goes through Draw, which records the area.
class CCanvas
{
public:
    // A picture of the given size (none when it is empty). Its contents are undefined, so all of
    // it counts as changed.
    void Create(const QSize& size);
    bool IsNull() const { return m_image.isNull(); }
    const QImage& GetImage() const { return m_image; }
    // Where the picture may differ from the board image.
    const QRegion& GetChanged() const { return m_rgnChanged; }

    // The image, for drawing inside rgn, which counts as changed from then on.
    QImage& Draw(const QRegion& rgn);
    // Puts the board image back inside rc.
    void RestoreBoard(const QImage& board, const QRect& rc);
    // Puts the board image back wherever the picture has changed: a copy of the whole board.
    void RestoreBoard(const QImage& board);
    // Copies the area rc of another picture over this one.
    void CopyFrom(const CCanvas& src, const QRect& rc);

    void swap(CCanvas& other) noexcept;

private:
    QImage m_image;
    QRegion m_rgnChanged;
};
