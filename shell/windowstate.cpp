#include "windowstate.h"

#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "boardview/keldaview.h"
#include "play/gamecontroller.h"
#include "play/seatworker.h"
#include "screenfit.h"
#include "storedlayout.h"
#include "search/expert.h"
#include "usersettings.h"

namespace {

const char* const WINDOW_GROUP = "Window";
const char* const GEOMETRY_KEY = "Geometry";
const char* const BARS_KEY = "Bars";
const char* const MOVE_LIST_KEY = "MoveListWidth";
const char* const TOOLBAR_KEY = "ToolBar";
const char* const STATUS_BAR_KEY = "StatusBar";
const char* const SPEED_KEY = "AnimationSpeed";
const char* const FLASH_KEY = "FlashCaptures";
const char* const LABELS_KEY = "ShowLabels";
const char* const TILE_MARKS_KEY = "TileMarks";
const char* const WIN_CHANCES_KEY = "WinChances";
const char* const GUIDES_KEY = "Guides";
const char* const EXPERT_LEVEL_KEY = "ExpertLevel";
const char* const FOLDER_KEY = "LastFolder";

constexpr QSize DEFAULT_SIZE(1000, 760);
// The smallest window that comes back, where the screen has room for it, and the least width of
// each pane in it, the board's and the move list's.
constexpr QSize MIN_SIZE(400, 300);
constexpr int MIN_PANE_WIDTH = 120;
// Farther than any screen: a stored place beyond it is brought this near first.
constexpr int MAX_COORDINATE = QWIDGETSIZE_MAX;
constexpr int DEFAULT_MOVE_LIST_WIDTH = 180;
constexpr int DEFAULT_SPEED = 2;
constexpr int FASTEST_SPEED = 3;
// Allowed for the border that desktops draw around a window, besides its title bar.
constexpr int FRAME_BORDER = 4;
// Numbers the layout of the toolbar's place, so that one stored by another layout is refused.
constexpr int BARS_VERSION = 1;

// The stored number when it is one and lies in [nLow, nHigh]; else the default.
int ReadInt(const QSettings& settings, const char* pszKey, int nLow, int nHigh, int nDefault)
{
    bool bOk = false;
    const int n = settings.value(pszKey).toInt(&bOk);
    return bOk && n >= nLow && n <= nHigh ? n : nDefault;
}

// Only "true" and "false" are truth values; anything else gives the default.
bool ReadBool(const QSettings& settings, const char* pszKey, bool bDefault)
{
    const QString strValue = settings.value(pszKey).toString();
    if (strValue == QLatin1String("true"))
        return true;
    if (strValue == QLatin1String("false"))
        return false;
    return bDefault;
}

// The window's state needs each view option set, where the view offers toggles.
void SetOption(bool bWanted, bool bNow, CKeldaView* pView, void (CKeldaView::*pToggle)())
{
    if (bWanted != bNow)
        (pView->*pToggle)();
}

// A window's rectangle as stored, made sound: an empty or inverted one takes the default size,
// a size is kept between the least one and the screen's, and the frame lies wholly on the screen
// that holds most of it.
QRect SoundGeometry(const QRect& rc, const QSize& sizeLeast, const QList<QRect>& inside)
{
    const QPoint pt(std::clamp(rc.x(), -MAX_COORDINATE, MAX_COORDINATE),
                    std::clamp(rc.y(), -MAX_COORDINATE, MAX_COORDINATE));
    const QSize size = rc.isEmpty() ? DEFAULT_SIZE : rc.size().expandedTo(sizeLeast);
    return FitOnScreens(QRect(pt, size.boundedTo(QSize(MAX_COORDINATE, MAX_COORDINATE))), inside);
}

// The window as stored when that can be read, else at the default size where the desktop puts
// it; either way kept wholly on the screen that holds most of it, frame included, and at least
// the least size. A maximised window gets such a size for when it is restored, and no other
// size before the desktop maximises it.
void RestoreGeometry(QMainWindow* pFrame, const QByteArray& geometry, const QList<QRect>& screens)
{
    QList<QRect> inside;
    for (const QRect& rc : screens)
        inside.append(rc - CWindowState::FrameAllowance(pFrame));
    if (!IsCompleteGeometry(geometry) || !pFrame->restoreGeometry(geometry)) {
        const QScreen* pScreen = pFrame->screen();
        const QPoint ptScreen = pScreen ? pScreen->availableGeometry().topLeft() : QPoint();
        pFrame->resize(FitOnScreens(QRect(ptScreen, DEFAULT_SIZE), inside).size());
        return;
    }
    const Qt::WindowStates states = pFrame->windowState();
    const bool bNormal = (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    const QRect rcStored = bNormal ? pFrame->geometry() : pFrame->normalGeometry();
    pFrame->setWindowState(Qt::WindowNoState);
    pFrame->setGeometry(
        SoundGeometry(rcStored, MIN_SIZE.expandedTo(pFrame->minimumSizeHint()), inside));
    pFrame->setWindowState(states);
}

// The toolbars' places as stored when the layout is sound; a floating toolbar is then moved
// onto a screen, or docked at the top when it would be off every screen.
void RestoreBars(QMainWindow* pFrame, QToolBar* pToolBar, const QByteArray& state,
                 const QList<QRect>& screens)
{
    const int nToolBars = pFrame->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly).size();
    if (!IsSoundBarsLayout(state, BARS_VERSION, nToolBars) ||
        !pFrame->restoreState(state, BARS_VERSION))
        return;
    if (!pToolBar->isFloating())
        return;
    if (IsOnAnyScreen(pToolBar->geometry(), screens))
        pToolBar->setGeometry(FitOnScreens(pToolBar->geometry(), screens));
    else
        pFrame->addToolBar(Qt::TopToolBarArea, pToolBar);
}

}  // namespace

void CWindowState::Restore() const
{
    CUserSettings settings;
    settings.beginGroup(WINDOW_GROUP);
    QMainWindow* pFrame = m_parts.pFrame;
    const QList<QRect> screens = AvailableScreenAreas();
    RestoreGeometry(pFrame, settings.value(GEOMETRY_KEY).toByteArray(), screens);
    RestoreBars(pFrame, m_parts.pToolBar, settings.value(BARS_KEY).toByteArray(), screens);
    m_parts.pToolBar->setHidden(!ReadBool(settings, TOOLBAR_KEY, true));
    m_parts.pStatusBar->setHidden(!ReadBool(settings, STATUS_BAR_KEY, true));
    // Both panes are seen, however narrow the move list was left.
    const int nWidth = pFrame->width();
    const int nMoveList = std::clamp(
        ReadInt(settings, MOVE_LIST_KEY, 0, nWidth, std::min(DEFAULT_MOVE_LIST_WIDTH, nWidth)),
        std::min(MIN_PANE_WIDTH, nWidth / 2), std::max(nWidth / 2, nWidth - MIN_PANE_WIDTH));
    m_parts.pSplitter->setSizes({nWidth - nMoveList, nMoveList});

    CKeldaView* pView = m_parts.pBoardView;
    pView->SetAnimSpeed(ReadInt(settings, SPEED_KEY, 0, FASTEST_SPEED, DEFAULT_SPEED));
    SetOption(ReadBool(settings, FLASH_KEY, true), pView->IsFlashCaptures(), pView,
              &CKeldaView::OnFlashCaptures);
    SetOption(ReadBool(settings, LABELS_KEY, true), pView->IsShowLabels(), pView,
              &CKeldaView::OnShowLabels);
    pView->SetTileMarks(ReadBool(settings, TILE_MARKS_KEY, false));
    m_parts.pWinChances->setVisible(ReadBool(settings, WIN_CHANCES_KEY, false));
    m_parts.pController->SetGuides(ReadBool(settings, GUIDES_KEY, true));
    m_parts.pController->SetExpertLevel(ReadInt(
        settings, EXPERT_LEVEL_KEY, 1, CSearchBudget::LEVELS, CSeatWorker::DEFAULT_EXPERT_LEVEL));
}

void CWindowState::Save() const
{
    CUserSettings settings;
    settings.beginGroup(WINDOW_GROUP);
    settings.setValue(GEOMETRY_KEY, m_parts.pFrame->saveGeometry());
    settings.setValue(BARS_KEY, m_parts.pFrame->saveState(BARS_VERSION));
    settings.setValue(TOOLBAR_KEY, !m_parts.pToolBar->isHidden());
    settings.setValue(STATUS_BAR_KEY, !m_parts.pStatusBar->isHidden());
    settings.setValue(MOVE_LIST_KEY, m_parts.pSplitter->sizes().value(1, DEFAULT_MOVE_LIST_WIDTH));
    const CKeldaView* pView = m_parts.pBoardView;
    settings.setValue(SPEED_KEY, pView->GetAnimSpeed());
    settings.setValue(FLASH_KEY, pView->IsFlashCaptures());
    settings.setValue(LABELS_KEY, pView->IsShowLabels());
    settings.setValue(TILE_MARKS_KEY, pView->IsTileMarks());
    settings.setValue(WIN_CHANCES_KEY, !m_parts.pWinChances->isHidden());
    settings.setValue(GUIDES_KEY, m_parts.pController->HasGuides());
    settings.setValue(EXPERT_LEVEL_KEY, m_parts.pController->GetExpertLevel());
}

QMargins CWindowState::FrameAllowance(const QWidget* pFrame)
{
    const int nTitleBar = pFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pFrame);
    return QMargins(FRAME_BORDER, nTitleBar, FRAME_BORDER, FRAME_BORDER);
}

QString CWindowState::GetLastFolder()
{
    CUserSettings settings;
    settings.beginGroup(WINDOW_GROUP);
    return settings.value(FOLDER_KEY).toString();
}

void CWindowState::SetLastFolder(const QString& strFolder)
{
    CUserSettings settings;
    settings.beginGroup(WINDOW_GROUP);
    settings.setValue(FOLDER_KEY, strFolder);
}
