// The window and the View options as the user left them come back at the next start; a first
// start, and stored values that cannot be used, give the defaults. The file dialogs start in the
// folder of the game on screen, else in the one last used.

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <climits>
#include <optional>

#include "boardview/keldaview.h"
#include "movelist/moveview.h"
#include "play/gamecontroller.h"
#include "shell/commandids.h"
#include "shelltest.h"

namespace {

// What a start shows of the window's state.
struct SShownState
{
    QSize size;
    bool bMaximised;
    Qt::ToolBarArea toolBarArea;
    bool bToolBar;
    bool bStatusBar;
    int nMoveListWidth;
    int nSpeed;
    bool bFlash;
    bool bLabels;
    int nExpertLevel;
};

SShownState ShownState(CMainFrame& frame)
{
    auto* pToolBar = frame.findChild<QToolBar*>(QStringLiteral("toolbar"));
    const CKeldaView* pView = frame.GetBoardView();
    return {frame.size(),
            frame.isMaximized(),
            frame.toolBarArea(pToolBar),
            !pToolBar->isHidden(),
            !frame.statusBar()->isHidden(),
            frame.GetMoveListView()->width(),
            pView->GetAnimSpeed(),
            pView->IsFlashCaptures(),
            pView->IsShowLabels(),
            frame.GetController()->GetExpertLevel()};
}

void CompareStates(const SShownState& shown, const SShownState& expected)
{
    QCOMPARE(shown.size, expected.size);
    QCOMPARE(shown.bMaximised, expected.bMaximised);
    QCOMPARE(shown.toolBarArea, expected.toolBarArea);
    QCOMPARE(shown.bToolBar, expected.bToolBar);
    QCOMPARE(shown.bStatusBar, expected.bStatusBar);
    QCOMPARE(shown.nMoveListWidth, expected.nMoveListWidth);
    QCOMPARE(shown.nSpeed, expected.nSpeed);
    QCOMPARE(shown.bFlash, expected.bFlash);
    QCOMPARE(shown.bLabels, expected.bLabels);
    QCOMPARE(shown.nExpertLevel, expected.nExpertLevel);
}

QSettings UserSettings()
{
    return QSettings(QSettings::UserScope, "Local AppWizard-Generated Applications", "Kelda");
}

// A stored geometry as saveGeometry writes it, with each of its rectangles given: the frame, the
// normal geometry and the geometry, on the primary screen, maximised or not.
QByteArray StoredGeometry(const QRect& rcFrame, const QRect& rcNormal, const QRect& rcGeometry,
                          bool bMaximised = false)
{
    QByteArray geometry;
    QDataStream stream(&geometry, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rcFrame << rcNormal << qint32(0)
           << quint8(bMaximised) << quint8(0)
           << qint32(QGuiApplication::primaryScreen()->geometry().width()) << rcGeometry;
    return geometry;
}

// A stored geometry of a window at rc on the primary screen, cut to nLength bytes when that is
// given.
QByteArray StoredGeometry(const QRect& rc, qsizetype nLength = -1)
{
    const QByteArray geometry = StoredGeometry(rc, rc, rc);
    return nLength < 0 ? geometry : geometry.left(nLength);
}

// A stored toolbar layout: the window's one toolbar alone on a line of the top area, floating
// at ptFloating when that is given; nItems toolbars claimed for the line.
QByteArray StoredBars(std::optional<QPoint> ptFloating, qint32 nItems = 1)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(1) << quint8(0xfd) << qint32(0) << QSize(1000, 719)
           << qint32(4) << qint32(4) << qint32(8) << qint32(8) << quint8(0xfc) << qint32(1)
           << qint32(2) << nItems;
    if (nItems != 1)
        return state;
    // A floating toolbar's place and size go in two numbers: width, x and a floating flag, and
    // height and y, the places offset by 0x7fff.
    const QSize size(212, 30);
    const QPoint pt = ptFloating.value_or(QPoint(-0x7fff, -0x7fff));
    const quint32 nGeom0 =
        ptFloating ? quint32(size.width()) << 17 | quint32(pt.x() + 0x7fff) << 1 | 1 : 0;
    const quint32 nGeom1 = ptFloating ? quint32(size.height()) << 16 | quint32(pt.y() + 0x7fff) : 0;
    stream << QStringLiteral("toolbar") << quint8(1) << qint32(0) << qint32(-1) << nGeom0 << nGeom1;
    return state;
}

}  // namespace

class CWindowStateTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void FirstStartKeepsTheDefaults();
    void WindowAndOptionsComeBack();
    void MaximisedWindowComesBackMaximised();
    void UnusableValuesGiveTheDefaults_data();
    void UnusableValuesGiveTheDefaults();
    void WindowComesBackOnTheScreen_data();
    void WindowComesBackOnTheScreen();
    void FloatingToolBarComesBackWithinReach_data();
    void FloatingToolBarComesBackWithinReach();
    void FileDialogsStartInTheGamesFolder();
    void AnyStoredWindowComesBackWhole_data();
    void AnyStoredWindowComesBackWhole();

private:
    // Closes the window as the user does, which stores its state, and starts again.
    void Restart();
    SShownState Defaults() const;

    QTemporaryDir m_dir;
};

void CWindowStateTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.filePath("settings"));
}

void CWindowStateTest::init()
{
    UserSettings().clear();
    QVERIFY(ShowFrame());
}

void CWindowStateTest::cleanup() { CloseFrame(); }

void CWindowStateTest::Restart()
{
    m_pFrame->GetCommand(ID_APP_EXIT)->trigger();
    QVERIFY(!m_pFrame->isVisible());
    CloseFrame();
    QVERIFY(ShowFrame());
}

SShownState CWindowStateTest::Defaults() const
{
    const QRect rcScreen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize sizeScreen = (rcScreen - CWindowState::FrameAllowance(m_pFrame.get())).size();
    return {QSize(1000, 760).boundedTo(sizeScreen),
            false,
            Qt::TopToolBarArea,
            true,
            true,
            180,
            2,
            true,
            true,
            5};
}

void CWindowStateTest::FirstStartKeepsTheDefaults()
{
    CompareStates(ShownState(*m_pFrame), Defaults());
    // Closing without a change and starting again keeps them.
    Restart();
    CompareStates(ShownState(*m_pFrame), Defaults());
}

void CWindowStateTest::WindowAndOptionsComeBack()
{
    m_pFrame->resize(700, 500);
    m_pFrame->addToolBar(Qt::LeftToolBarArea, m_pFrame->findChild<QToolBar*>("toolbar"));
    // The splitter between the board and the move list.
    auto* pSplitter = qobject_cast<QSplitter*>(m_pFrame->GetBoardView()->parentWidget());
    pSplitter->setSizes({pSplitter->width() - 240, 240});
    for (int nId : {ID_ANIMATION_FAST, ID_VIEW_FLASH_CAPTURES, ID_VIEW_SHOW_LABELS,
                    ID_VIEW_STATUS_BAR, ID_GAME_EXPERT_LEVEL_1 + 6})
        m_pFrame->GetCommand(nId)->trigger();
    QCoreApplication::processEvents();
    const SShownState left = ShownState(*m_pFrame);
    CompareStates(
        left, {QSize(700, 500), false, Qt::LeftToolBarArea, true, false, 240, 3, false, false, 7});

    Restart();
    CompareStates(ShownState(*m_pFrame), left);
    // The menu's check marks follow the restored options.
    QVERIFY(m_pFrame->GetCommand(ID_ANIMATION_FAST)->isChecked());
    QVERIFY(!m_pFrame->GetCommand(ID_VIEW_SHOW_LABELS)->isChecked());
    QVERIFY(!m_pFrame->GetCommand(ID_VIEW_STATUS_BAR)->isChecked());
    QVERIFY(m_pFrame->GetCommand(ID_GAME_EXPERT_LEVEL_1 + 6)->isChecked());
    QVERIFY(!m_pFrame->GetCommand(ID_GAME_EXPERT_LEVEL_1 + 4)->isChecked());

    // The toolbar hidden comes back hidden.
    m_pFrame->GetCommand(ID_VIEW_TOOLBAR)->trigger();
    Restart();
    QVERIFY(!ShownState(*m_pFrame).bToolBar);
}

void CWindowStateTest::MaximisedWindowComesBackMaximised()
{
    m_pFrame->showMaximized();
    QTRY_VERIFY(m_pFrame->isMaximized());
    Restart();
    QTRY_VERIFY(m_pFrame->isMaximized());
}

void CWindowStateTest::UnusableValuesGiveTheDefaults_data()
{
    QTest::addColumn<QString>("strKey");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("geometry not a geometry") << "Geometry" << QVariant(QByteArray("garbage"));
    QTest::newRow("geometry cut short")
        << "Geometry" << QVariant(StoredGeometry(QRect(10, 30, 700, 500), 40));
    QTest::newRow("geometry beyond a few KiB")
        << "Geometry" << QVariant(StoredGeometry(QRect(10, 30, 700, 500)) + QByteArray(5000, 0));
    QTest::newRow("toolbar place not a place") << "Bars" << QVariant(QByteArray("\x01\x02"));
    QTest::newRow("toolbar line of two thousand million toolbars")
        << "Bars" << QVariant(StoredBars(std::nullopt, 0x7fffffff));
    QTest::newRow("move list narrower than nothing") << "MoveListWidth" << QVariant(-5);
    QTest::newRow("move list wider than the window") << "MoveListWidth" << QVariant(100000);
    QTest::newRow("move list width not a number") << "MoveListWidth" << QVariant("wide");
    QTest::newRow("speed beyond Fast") << "AnimationSpeed" << QVariant(4);
    QTest::newRow("speed below None") << "AnimationSpeed" << QVariant(-1);
    QTest::newRow("speed not a number") << "AnimationSpeed" << QVariant("fast");
    QTest::newRow("flash neither true nor false") << "FlashCaptures" << QVariant("maybe");
    QTest::newRow("labels a number") << "ShowLabels" << QVariant(2);
    QTest::newRow("Expert level 0") << "ExpertLevel" << QVariant(0);
    QTest::newRow("Expert level 9") << "ExpertLevel" << QVariant(9);
    QTest::newRow("Expert level not a number") << "ExpertLevel" << QVariant("strong");
    QTest::newRow("toolbar empty") << "ToolBar" << QVariant(QString());
    QTest::newRow("status bar neither true nor false") << "StatusBar" << QVariant("hidden");
}

void CWindowStateTest::UnusableValuesGiveTheDefaults()
{
    QFETCH(QString, strKey);
    QFETCH(QVariant, value);
    CloseFrame();
    UserSettings().setValue("Window/" + strKey, value);
    QVERIFY(ShowFrame());
    CompareStates(ShownState(*m_pFrame), Defaults());
}

void CWindowStateTest::WindowComesBackOnTheScreen_data()
{
    QTest::addColumn<QRect>("rcLeft");
    QTest::newRow("larger than the screen") << QRect(0, 30, 3000, 2500);
    QTest::newRow("right of the screen") << QRect(5000, 100, 700, 500);
    QTest::newRow("above and left of the screen") << QRect(-2000, -1500, 700, 500);
}

// Wholly on the screen, frame and title bar included, as large as it was or the screen allows.
void CWindowStateTest::WindowComesBackOnTheScreen()
{
    QFETCH(QRect, rcLeft);
    m_pFrame->setGeometry(rcLeft);
    Restart();
    const QRect rcScreen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rcFrame = m_pFrame->frameGeometry();
    QVERIFY2(rcScreen.contains(rcFrame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(rcFrame.x())
                                                        .arg(rcFrame.y())
                                                        .arg(rcFrame.width())
                                                        .arg(rcFrame.height())));
    const QSize sizeLarge = rcScreen.size() * 9 / 10;
    QCOMPARE(m_pFrame->size().boundedTo(sizeLarge), rcLeft.size().boundedTo(sizeLarge));
}

void CWindowStateTest::AnyStoredWindowComesBackWhole_data()
{
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<int>("nMoveListWidth");
    QTest::addColumn<bool>("bMaximised");
    const QRect rcInverted(QPoint(1916, 1076), QPoint(0, 0));
    const QRect rcHuge(0, 0, 2000000000, 2000000000);
    const QRect rcOverflowing(100, 100, INT_MAX, INT_MAX);
    const QRect rcTiny(10, 30, 1, 1);
    const QRect rcSound(10, 30, 700, 500);
    QTest::newRow("inverted") << StoredGeometry(rcInverted) << 180 << false;
    QTest::newRow("huge") << StoredGeometry(rcHuge) << 180 << false;
    QTest::newRow("huge past the end of the numbers")
        << StoredGeometry(rcOverflowing) << 180 << false;
    QTest::newRow("one pixel") << StoredGeometry(rcTiny) << 180 << false;
    QTest::newRow("far right and below")
        << StoredGeometry(QRect(100000, 90000, 700, 500)) << 180 << false;
    QTest::newRow("far left and above")
        << StoredGeometry(QRect(-2147483647, -2147483647, 700, 500)) << 180 << false;
    QTest::newRow("frame inverted, the rest sound")
        << StoredGeometry(rcInverted, rcSound, rcSound) << 180 << false;
    QTest::newRow("maximised, huge when restored")
        << StoredGeometry(rcHuge, rcHuge, rcHuge, true) << 180 << true;
    QTest::newRow("maximised, inverted when restored")
        << StoredGeometry(rcInverted, rcInverted, rcInverted, true) << 180 << true;
    QTest::newRow("move list closed") << StoredGeometry(rcSound) << 0 << false;
    QTest::newRow("move list over the whole window") << StoredGeometry(rcSound) << 700 << false;
}

// Whatever geometry is stored, the window comes back wholly on the screen, no smaller than 400 by
// 300, with the board and the move list both in sight, and is stored back as it came.
void CWindowStateTest::AnyStoredWindowComesBackWhole()
{
    QFETCH(QByteArray, geometry);
    QFETCH(int, nMoveListWidth);
    QFETCH(bool, bMaximised);
    CloseFrame();
    UserSettings().setValue("Window/Geometry", geometry);
    UserSettings().setValue("Window/MoveListWidth", nMoveListWidth);
    QVERIFY(ShowFrame());
    const QRect rcScreen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect rcShown;
    for (int nStart = 0; nStart < 2; ++nStart) {
        QTRY_COMPARE(m_pFrame->isMaximized(), bMaximised);
        const QRect rcFrame = m_pFrame->frameGeometry();
        const QString strFrame = QStringLiteral("%1,%2 %3x%4")
                                     .arg(rcFrame.x())
                                     .arg(rcFrame.y())
                                     .arg(rcFrame.width())
                                     .arg(rcFrame.height());
        QVERIFY2(rcScreen.contains(rcFrame), qPrintable(strFrame));
        QVERIFY2(m_pFrame->width() >= 400 && m_pFrame->height() >= 300, qPrintable(strFrame));
        QVERIFY(m_pFrame->GetBoardView()->width() >= 100);
        QVERIFY(m_pFrame->GetMoveListView()->width() >= 100);
        // A maximised window is restored to such a place too.
        const QRect rcNormal = m_pFrame->normalGeometry();
        QVERIFY(rcScreen.contains(rcNormal) && rcNormal.width() >= 400 && rcNormal.height() >= 300);
        if (nStart == 1)
            QCOMPARE(rcFrame, rcShown);
        rcShown = rcFrame;
        Restart();
    }
}

void CWindowStateTest::FloatingToolBarComesBackWithinReach_data()
{
    QTest::addColumn<QPoint>("ptStored");
    QTest::addColumn<bool>("bFloating");
    QTest::addColumn<QPoint>("ptShown");
    QTest::newRow("on the screen") << QPoint(100, 200) << true << QPoint(100, 200);
    QTest::newRow("partly off the screen") << QPoint(-100, 200) << true << QPoint(0, 200);
    QTest::newRow("off every screen") << QPoint(6000, 5000) << false << QPoint();
}

// Floating on the screen, or docked at its place at the top; View > Toolbar hides and shows it.
void CWindowStateTest::FloatingToolBarComesBackWithinReach()
{
    QFETCH(QPoint, ptStored);
    QFETCH(bool, bFloating);
    QFETCH(QPoint, ptShown);
    CloseFrame();
    UserSettings().setValue("Window/Bars", StoredBars(ptStored));
    QVERIFY(ShowFrame());
    auto* pToolBar = m_pFrame->findChild<QToolBar*>(QStringLiteral("toolbar"));
    QCOMPARE(pToolBar->isFloating(), bFloating);
    QVERIFY(pToolBar->isVisible());
    if (bFloating)
        QCOMPARE(pToolBar->pos(), ptShown);
    else
        QCOMPARE(m_pFrame->toolBarArea(pToolBar), Qt::TopToolBarArea);
}

void CWindowStateTest::FileDialogsStartInTheGamesFolder()
{
    // Where the Open or the Save As dialog starts.
    auto dialogFolder = [this](int nCommand) {
        QString strFolder;
        AnswerModal<QFileDialog>(m_pScope.get(), [&strFolder](QFileDialog* pDialog) {
            strFolder = pDialog->directory().absolutePath();
            pDialog->reject();
        });
        m_pFrame->GetCommand(nCommand)->trigger();
        return strFolder;
    };
    QDir dir(m_dir.path());
    QVERIFY(dir.mkpath("first") && dir.mkpath("second"));
    const QString strFirst = dir.filePath("first"), strSecond = dir.filePath("second");
    QString strError;
    QVERIFY2(m_pFrame->SaveDocumentFile(strFirst + "/game.kld", strError), qPrintable(strError));
    QVERIFY2(m_pFrame->SaveDocumentFile(strSecond + "/game.kld", strError), qPrintable(strError));

    // The game on screen has a file: its folder, not the last one used.
    QVERIFY2(m_pFrame->OpenDocumentFile(strFirst + "/game.kld", strError), qPrintable(strError));
    QVERIFY2(m_pFrame->SaveDocumentFile(strSecond + "/other.kld", strError), qPrintable(strError));
    QVERIFY2(m_pFrame->OpenDocumentFile(strFirst + "/game.kld", strError), qPrintable(strError));
    QCOMPARE(dialogFolder(ID_FILE_OPEN), strFirst);
    QCOMPARE(dialogFolder(ID_FILE_SAVE_AS), strFirst);

    // An untitled game: the folder last used, in this run or the one before.
    m_pFrame->GetCommand(ID_FILE_NEW)->trigger();
    QCOMPARE(dialogFolder(ID_FILE_OPEN), strFirst);
    QVERIFY2(m_pFrame->SaveDocumentFile(strSecond + "/game.kld", strError), qPrintable(strError));
    Restart();
    QCOMPARE(dialogFolder(ID_FILE_SAVE_AS), strSecond);
}

QTEST_MAIN(CWindowStateTest)
#include "windowstate_test.moc"
