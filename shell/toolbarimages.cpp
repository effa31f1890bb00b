/*
 * Makes the toolbar's icons from pixel pictures in the code and vector drawings in the resources.
 * ToolbarImage turns a command id into a picture and the name of its drawing, and MakeIcon joins
 * the two into one QIcon holding three sizes, from which Qt takes the one that suits the screen.
 * Icons are not kept here: each call builds a new one.
 */
#include "toolbarimages.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "appicon.h"

#include "commandids.h"

namespace {

// Each picture needs exactly IMAGE_HEIGHT rows of IMAGE_WIDTH characters. The compiler refuses a
// row too many, but missing rows become null pointers and a short row is not noticed, while
// MakeIcon reads the full size without checking.
constexpr int IMAGE_WIDTH = 16;
constexpr int IMAGE_HEIGHT = 15;

using Picture = const char* const[IMAGE_HEIGHT];

// Pixel pictures, one character per pixel; '.' is transparent, the other letters are listed in
// PixelColour.
constexpr Picture g_OpenFolder = {
    "................", "................", ".kkkk...........", "kYYYYk..........",
    "kYYYYYkkkkkkk...", "kYYYYYYYYYYYk...", "kYYYYYYYYYYYk...", "kYYYkkkkkkkkkkkk",
    "kYYkyyyyyyyyyyyk", "kYYkyyyyyyyyyyk.", "kYkyyyyyyyyyyyk.", "kYkyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..", "kkkkkkkkkkkkk...", "................",
};

constexpr Picture g_Diskette = {
    "................", ".kkkkkkkkkkkkkk.", ".kGkwwwwwwwwkGk.", ".kGkwwwwwwwwkGk.",
    ".kGkwggggggwkGk.", ".kGkwwwwwwwwkGk.", ".kGkwggggggwkGk.", ".kGGkkkkkkkkGGk.",
    ".kGGGGGGGGGGGGk.", ".kGGkkkkkkkkGGk.", ".kGGkggGGggkGGk.", ".kGGkggGGggkGGk.",
    ".kGGkggGGggkGGk.", "..kkkkkkkkkkkkk.", "................",
};

// A hexagon of three rhombi, one per player colour.
constexpr Picture g_Hexagon = {
    ".......k........", ".....kkrkk......", "...kkrrrrrkk....", "..krrrrrrrrrk...",
    ".krrrrrrrrrrrk..", ".keerrrrrrrbbk..", ".keeeerrrbbbbk..", ".keeeeebbbbbbk..",
    ".keeeeebbbbbbk..", ".keeeeebbbbbbk..", ".keeeeebbbbbbk..", "..keeeeebbbbk...",
    "...kkeeebbkk....", ".....kkekk......", ".......k........",
};

// Two curved brush strokes, shaded on their lower right edges.
constexpr Picture g_RedCross = {
    "................", ".............rR.", "..RR.......rrR..", "...RrR....rRR...",
    "....RrR.rrR.....", ".....RrrrR......", "......rrrR......", ".....rrRRrR.....",
    "....rrR..RrR....", "....rR....RR....", "...rR......rR...", "..rrR......RrR..",
    "..rR........RR..", ".RR..........RR.", "................",
};

constexpr Picture g_Dollar = {
    "......kkkk......", "....kkkyykkk....", "...kkyyyyyykk...", "...kyykyykyyk...",
    "...kyykyykkkk...", "...kyykyykkk....", "...kkyyyyyykk...", "....kkkyykyyk...",
    "...kkkkyykyyk...", "...kyykyykyyk...", "...kkyyyyyykk...", "....kkkyykkk....",
    "......kkkk......", "................", "................",
};

constexpr Picture g_Printer = {
    "................", "...kkkkkkkkk....", "...kwwwwwwwk....", "...kwkkkkkwk....",
    "...kwwwwwwwk....", "...kwkkkkkwk....", ".kkkkkkkkkkkkkk.", "kggggggggggggggk",
    "kggggggggggeeggk", "kGGGGGGGGGGGGGGk", "kggkkkkkkkkkkggk", "kggkwwwwwwwwkggk",
    ".kkkwwwwwwwwkkk.", "...kkkkkkkkkk...", "................",
};

constexpr Picture g_QuestionMark = {
    "....kkkkkkk.....", "...kkyyyyykk....", "..kkyyyyyyykk...", "..kyyykkkyyyk...",
    "..kyyyk.kyyyk...", "..kkkkkkkyyyk...", "......kkyyykk...", ".....kkyyykk....",
    ".....kyyykk.....", ".....kyyyk......", ".....kkkkk......", ".....kyyyk......",
    ".....kyyyk......", ".....kkkkk......", "................",
};

// Case matters: for 'g', 'y' and 'r' the capital is the darker shade of the same colour, while the
// other letters have one form only.
QRgb PixelColour(char c)
{
    switch (c) {
    case 'k':
        return qRgb(0, 0, 0);
    case 'w':
        return qRgb(255, 255, 255);
    case 'g':
        return qRgb(192, 192, 192);
    case 'G':
        return qRgb(128, 128, 128);
    case 'y':
        return qRgb(255, 255, 0);
    case 'Y':
        return qRgb(128, 128, 0);
    case 'r':
        return qRgb(255, 0, 0);
    case 'R':
        return qRgb(128, 0, 0);
    case 'e':
        return qRgb(0, 192, 0);
    case 'b':
        return qRgb(0, 0, 255);
    default:
        // Alpha 0 makes the pixel transparent, where qRgb gives an opaque one. Besides '.', any
        // letter not listed ends here, so a mistyped pixel shows as a hole and not as an error.
        return qRgba(0, 0, 0, 0);
    }
}

// The pixel picture for ordinary screens, and the same image drawn from its vector form at two
// and three times the size for high-density ones, where the pixel picture would come out coarse.
QIcon MakeIcon(const Picture& picture, const char* pszDrawing)
{
    // The image starts with undefined pixels, but the loops set each one, so it needs no fill.
    // This format takes the values of PixelColour as they are, without premultiplied alpha.
    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_ARGB32);
    for (int y = 0; y < IMAGE_HEIGHT; ++y)
        for (int x = 0; x < IMAGE_WIDTH; ++x)
            image.setPixel(x, y, PixelColour(picture[y][x]));
    QIcon icon(QPixmap::fromImage(image));
    // The drawing is read from a resource path, so the resources have to be loaded before the
    // renderer opens it.
    LoadResources();
    // The name "open" gives ":/toolbar/open.svg".
    QSvgRenderer drawing(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(pszDrawing)));
    for (int nRatio : {2, 3}) {
        // Ratio 2 gives 32 by 30 pixels and ratio 3 gives 48 by 45, the same proportions as the
        // pixel picture.
        QImage fine(nRatio * IMAGE_WIDTH, nRatio * IMAGE_HEIGHT,
                    QImage::Format_ARGB32_Premultiplied);
        // The drawing covers only part of the image, and without the fill the rest would show
        // whatever was in memory.
        fine.fill(Qt::transparent);
        QPainter painter(&fine);
        // Without a target rectangle the drawing is scaled to the whole image.
        drawing.render(&painter);
        // The painter has to finish with the image before the image is changed and converted
        // below.
        painter.end();
        // Marks the 32 by 30 image as 16 by 15 in logical size, so the button keeps its size on a
        // dense screen. It is set after the drawing because a painter started on an image with a
        // ratio works in logical units.
        fine.setDevicePixelRatio(nRatio);
        icon.addPixmap(QPixmap::fromImage(fine));
    }
    return icon;
}

}  // namespace

// A command gets an image by a case here, with a picture above and a drawing of the given name in
// the resources.
QIcon ToolbarImage(int nId)
{
    switch (nId) {
    case ID_FILE_OPEN:
        return MakeIcon(g_OpenFolder, "open");
    case ID_FILE_SAVE:
        return MakeIcon(g_Diskette, "save");
    case ID_GAME_NEW:
        return MakeIcon(g_Hexagon, "newgame");
    case ID_GAME_RESTART_TURN:
        return MakeIcon(g_RedCross, "restart");
    case ID_GAME_SUGGEST_MOVE:
        return MakeIcon(g_Dollar, "suggest");
    case ID_FILE_PRINT:
        return MakeIcon(g_Printer, "print");
    case ID_APP_ABOUT:
        return MakeIcon(g_QuestionMark, "about");
    default:
        // A null icon, which the caller can tell by isNull.
        return QIcon();
    }
}
