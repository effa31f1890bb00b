#include "windowstate.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "boardview/keldaview.h"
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
const char* const WIN_CHANCES_KEY = "WinChances";
const char* const FOLDER_KEY = "LastFolder";

constexpr QSize DEFAULT_SIZE(1000, 760);
constexpr int DEFAULT_MOVE_LIST_WIDTH = 180;
constexpr int DEFAULT_SPEED = 2;
constexpr int FASTEST_SPEED = 3;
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

} // namespace

void CWindowState::Restore() const
{
    QSettings settings(SETTINGS_ORGANISATION, SETTINGS_APPLICATION);
    settings.beginGroup(WINDOW_GROUP);
    QMainWindow* pFrame = m_parts.pFrame;
    // restoreGeometry refuses what it cannot read and moves a window that would lie off every
    // screen back onto one.
    if (!pFrame->restoreGeometry(settings.value(GEOMETRY_KEY).toByteArray())) {
        const QScreen* pScreen = pFrame->screen();
        pFrame->resize(pScreen ? DEFAULT_SIZE.boundedTo(pScreen->availableSize()) : DEFAULT_SIZE);
    }
    pFrame->restoreState(settings.value(BARS_KEY).toByteArray(), BARS_VERSION);
    m_parts.pToolBar->setHidden(!ReadBool(settings, TOOLBAR_KEY, true));
    m_parts.pStatusBar->setHidden(!ReadBool(settings, STATUS_BAR_KEY, true));
    const int nWidth = pFrame->width();
    const int nMoveList =
        ReadInt(settings, MOVE_LIST_KEY, 0, nWidth, std::min(DEFAULT_MOVE_LIST_WIDTH, nWidth));
    m_parts.pSplitter->setSizes({nWidth - nMoveList, nMoveList});

    CKeldaView* pView = m_parts.pBoardView;
    pView->SetAnimSpeed(ReadInt(settings, SPEED_KEY, 0, FASTEST_SPEED, DEFAULT_SPEED));
    SetOption(ReadBool(settings, FLASH_KEY, true), pView->IsFlashCaptures(), pView,
              &CKeldaView::OnFlashCaptures);
    SetOption(ReadBool(settings, LABELS_KEY, true), pView->IsShowLabels(), pView,
              &CKeldaView::OnShowLabels);
    m_parts.pWinChances->setVisible(ReadBool(settings, WIN_CHANCES_KEY, false));
}

void CWindowState::Save() const
{
    QSettings settings(SETTINGS_ORGANISATION, SETTINGS_APPLICATION);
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
    settings.setValue(WIN_CHANCES_KEY, !m_parts.pWinChances->isHidden());
}

QString CWindowState::GetLastFolder()
{
    QSettings settings(SETTINGS_ORGANISATION, SETTINGS_APPLICATION);
    settings.beginGroup(WINDOW_GROUP);
    return settings.value(FOLDER_KEY).toString();
}

void CWindowState::SetLastFolder(const QString& strFolder)
{
    QSettings settings(SETTINGS_ORGANISATION, SETTINGS_APPLICATION);
    settings.beginGroup(WINDOW_GROUP);
    settings.setValue(FOLDER_KEY, strFolder);
}
