#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The part of the move list's tall picture that is in sight, kept from one paint to the next so
// that a paint draws only what changed or scrolled into sight. The picture is cut into bands:
// band 0 holds the seat panels, band r (r >= 1) the row of turn r. What a band shows is summed up
// in a key; a band is drawn again when its key changes, and it is forgotten when it scrolls out.
class CListWindow
{
public:
    // Everything a band's pixels depend on, as plain numbers.
    using Key = std::array<int, 26>;
    // Picture lines from the first to one past the last.
    using Stripe = std::pair<int, int>;

    static int BandOf(int y);
    static int BandTop(int nBand);
    static int BandBottom(int nBand) { return BandTop(nBand + 1); }

    // Makes the image cover the picture's lines nTop to nTop + size.height() - 1. At a new size
    // everything is drawn afresh; at a new top the lines still in sight are kept and moved.
    void MoveTo(QSize size, int nTop);
    // The band must be drawn again even if its key stays the same.
    void Forget(int nBand);
    // Compares every band in sight with its key and takes the new keys as drawn; returns the
    // lines to draw again, as runs of whole bands clipped to the image.
    std::vector<Stripe> TakeStale(const std::function<Key(int)>& key);

    QImage& GetImage() { return m_image; }
    int GetTop() const { return m_nTop; }

private:
    int FirstBand() const { return BandOf(m_nTop); }
    int LastBand() const { return BandOf(m_nTop + m_image.height() - 1); }
    void MoveLines(int dy);

    QImage m_image;
    int m_nTop = 0;
    // The keys of the bands in sight from FirstBand() on, as drawn; empty when not drawn yet.
    std::vector<std::optional<Key>> m_keys;
};
