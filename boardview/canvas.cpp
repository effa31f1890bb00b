#include "canvas.h"

#include "blit.h"

void CCanvas::Create(const QSize& size)
{
    m_image = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    m_rgnChanged = m_image.rect();
}

QImage& CCanvas::Draw(const QRegion& rgn)
{
    m_rgnChanged |= rgn & m_image.rect();
    return m_image;
}

void CCanvas::RestoreBoard(const QImage& board, const QRect& rc)
{
    CopyArea(m_image, board, rc);
    m_rgnChanged -= rc;
}

void CCanvas::RestoreBoard(const QImage& board)
{
    for (const QRect& rc : m_rgnChanged)
        CopyArea(m_image, board, rc);
    m_rgnChanged = QRegion();
}

void CCanvas::CopyFrom(const CCanvas& src, const QRect& rc)
{
    CopyArea(m_image, src.m_image, rc);
    m_rgnChanged = (m_rgnChanged - rc) | (src.m_rgnChanged & rc);
}

void CCanvas::swap(CCanvas& other) noexcept
{
    m_image.swap(other.m_image);
    m_rgnChanged.swap(other.m_rgnChanged);
}
