#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "play/gamecontroller.h"

// The board view, and what the platform shows of it.
class CTestView : public CKeldaView
{
public:
    using CKeldaView::CKeldaView;

    // What the platform shows of the pane right now.
    QImage OnScreen() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
};

// A shown board view of a given size, painted once, over a document in its starting position.
struct CShownView
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    CTestView view{&controller};

    explicit CShownView(const QSize& size)
    {
        view.resize(size);
        view.OnInitialUpdate();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
    }
};
