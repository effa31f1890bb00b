#pragma once

#include <QImage>
#include <QTransform>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The part of the move list's tall picture that is in sight, kept from one paint to the next so
// that a paint draws only what changed or scrolled into sight. The picture is cut into bands:
// band 0 holds the seat panels, band r (r >= 1) the row of turn r. What a band shows is summed up
// in a key; a band is drawn again when its key changes, and it is forgotten when it scrolls out.
//
// The layout is in the pane's logical pixels; the image is in the screen's device pixels, the
// picture drawn at the device pixel ratio from its top down. The image starts at a whole device
// line of that picture, so scrolling by any number of logical pixels moves whole lines, and what
// the image shows is the same wherever it came from. At a fractional ratio a band's edges may fall
// inside a device line, which then belongs to both bands.
class CListWindow
{
public:
    // Everything a band's pixels depend on, as plain numbers.
    using Key = std::array<int, 27>;
    // Lines from the first to one past the last: logical lines of the picture, or device lines
    // of the picture at the window's ratio.
    using Stripe = std::pair<int, int>;

    static int BandOf(int y);
    static int BandTop(int nBand);
    static int BandBottom(int nBand) { return BandTop(nBand + 1); }

    // Makes the image cover the picture from logical line nTop down, for a pane of the given
    // logical size on a screen of dRatio device pixels per logical pixel. At a new size or ratio
    // everything is drawn afresh; at a new top the lines still in sight are kept and moved.
    void MoveTo(QSize size, int nTop, double dRatio);
    // The band must be drawn again even if its key stays the same.
    void Forget(int nBand);
    // Compares every band in sight with its key and takes the new keys as drawn; returns the
    // device lines to draw again, as runs of whole bands clipped to the image.
    std::vector<Stripe> TakeStale(const std::function<Key(int)>& key);

    // The image, in device pixels, one to one on the screen.
    QImage& GetImage() { return m_image; }
    double GetRatio() const { return m_dRatio; }
    // A painter's transform from the picture's logical pixels to the image's.
    QTransform PictureToImage() const;
    // The image's own lines of a run of device lines.
    QRect ImageArea(const Stripe& deviceLines) const;
    // The picture's logical lines that reach into a run of device lines.
    Stripe ToLogical(const Stripe& deviceLines) const;

private:
    // The device lines of the picture that show some of the band.
    Stripe DeviceLines(int nBand) const;
    int FirstBand() const;
    int LastBand() const;
    void MoveLines(int dy);

    QImage m_image;
    double m_dRatio = 1.0;
    // The picture's logical line at the top of the pane, and its device line in the image's first.
    int m_nTop = 0;
    int m_nDeviceTop = 0;
    // The keys of the bands in sight from FirstBand() on, as drawn; empty when not drawn yet.
    std::vector<std::optional<Key>> m_keys;
};
