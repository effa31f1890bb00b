#include "storedlayout.h"

#include <QDataStream>
#include <QRect>
#include <QSize>

namespace {

// The markers and counts of QMainWindow's layout stream.
constexpr int VERSION_MARKER = 0xff;
constexpr quint8 DOCK_WIDGETS_MARKER = 0xfd;
constexpr quint8 TOOLBARS_MARKER = 0xfc;
constexpr int TOOLBAR_AREAS = 4;
constexpr quint32 GEOMETRY_MAGIC = 0x1D9D0CB;

bool IsSmallValue(const QByteArray& value)
{
    return !value.isEmpty() && value.size() <= MAX_LAYOUT_VALUE_SIZE;
}

// The dock widget part: no dock widgets, the central area's size and the four corners' owners.
bool ReadDockWidgets(QDataStream& stream)
{
    qint32 nDocks = -1;
    QSize sizeCentre;
    qint32 corners[4];
    stream >> nDocks >> sizeCentre;
    for (qint32& nCorner : corners)
        stream >> nCorner;
    return nDocks == 0;
}

// The toolbar part: lines of toolbars, each in an area, each toolbar with its name, shown and
// orientation flags, place, preferred size and floating geometry.
bool ReadToolBars(QDataStream& stream, int nToolBars)
{
    qint32 nLines = -1;
    stream >> nLines;
    if (nLines < 0 || nLines > nToolBars)
        return false;
    for (int i = 0; i < nLines; ++i) {
        qint32 nArea = -1, nItems = -1;
        stream >> nArea >> nItems;
        if (nArea < 0 || nArea >= TOOLBAR_AREAS || nItems < 0 || nItems > nToolBars)
            return false;
        for (int j = 0; j < nItems; ++j) {
            QString strName;
            quint8 nShown;
            qint32 nPos, nSize;
            quint32 nGeom0, nGeom1;
            stream >> strName >> nShown >> nPos >> nSize >> nGeom0 >> nGeom1;
            if (stream.status() != QDataStream::Ok)
                return false;
        }
    }
    return true;
}

}  // namespace

bool IsCompleteGeometry(const QByteArray& geometry)
{
    if (!IsSmallValue(geometry))
        return false;
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 nMagic = 0;
    quint16 nMajor = 0, nMinor = 0;
    QRect rcFrame, rcNormal, rcGeometry;
    qint32 nScreen, nScreenWidth;
    quint8 nMaximised, nFullScreen;
    stream >> nMagic >> nMajor >> nMinor >> rcFrame >> rcNormal >> nScreen >> nMaximised >>
        nFullScreen;
    if (nMajor > 1)
        stream >> nScreenWidth;
    if (nMajor > 2)
        stream >> rcGeometry;
    return nMagic == GEOMETRY_MAGIC && stream.status() == QDataStream::Ok;
}

bool IsSoundBarsLayout(const QByteArray& state, int nVersion, int nToolBars)
{
    if (!IsSmallValue(state))
        return false;
    QDataStream stream(state);
    qint32 nMarker = 0, nStoredVersion = 0;
    stream >> nMarker >> nStoredVersion;
    if (nMarker != VERSION_MARKER || nStoredVersion != nVersion)
        return false;
    // Each part at most once, and nothing else.
    bool bDocks = false, bToolBars = false;
    while (!stream.atEnd()) {
        quint8 nPart = 0;
        stream >> nPart;
        bool bRead = false;
        if (nPart == DOCK_WIDGETS_MARKER && !bDocks)
            bRead = bDocks = ReadDockWidgets(stream);
        else if (nPart == TOOLBARS_MARKER && !bToolBars)
            bRead = bToolBars = ReadToolBars(stream, nToolBars);
        if (!bRead || stream.status() != QDataStream::Ok)
            return false;
    }
    return bToolBars;
}
