#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtWidgets/qtestsupport_widgets.h>

// Three virtual screens side by side, of device pixel ratio 1, 2 and 1.5, for the offscreen
// platform: a configuration file in dir, named in QT_QPA_PLATFORM. Call before the application
// object is made; false when the file cannot be written.
inline bool UseVirtualScreens(const QTemporaryDir& dir)
{
    constexpr const char* SCREENS =
        R"({"screens": [)"
        R"({"name": "ratio1", "x": 0, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "dpr": 1},)"
        R"({"name": "ratio2", "x": 4000, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "dpr": 2},)"
        R"({"name": "ratio1.5", "x": 8000, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "dpr": 1.5}]})";
    const QString strConfig = dir.filePath(QStringLiteral("screens.json"));
    QFile file(strConfig);
    if (!file.open(QIODevice::WriteOnly) || file.write(SCREENS) < 0)
        return false;
    file.close();
    return qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + strConfig).toLocal8Bit());
}

// The virtual screen of the given ratio, or null.
inline QScreen* ScreenOfRatio(double dRatio)
{
    for (QScreen* pScreen : QGuiApplication::screens())
        if (pScreen->devicePixelRatio() == dRatio)
            return pScreen;
    return nullptr;
}

// Shows a window of the given logical size on the virtual screen of the given ratio; false when
// there is no such screen or the window does not come up.
inline bool ShowOnScreen(QWidget& window, const QSize& size, double dRatio)
{
    QScreen* pScreen = ScreenOfRatio(dRatio);
    if (!pScreen)
        return false;
    window.setScreen(pScreen);
    window.move(pScreen->geometry().topLeft() + QPoint(10, 10));
    window.resize(size);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The main function of a QtTest program on the virtual screens, in place of QTEST_MAIN.
#define VIRTUAL_SCREENS_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        const QTemporaryDir dir;                                                                   \
        if (!UseVirtualScreens(dir))                                                               \
            return 1;                                                                              \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
