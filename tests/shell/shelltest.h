#pragma once

// Helpers shared by the shell's test programs.

#include <QApplication>
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/archive.h"
#include "document/keldadoc.h"
#include "play/gamecontroller.h"
#include "shell/mainframe.h"
#include "tests/scratchsettings.h"

// What a test of the running program needs: the document and its main window on a new untitled
// game, shown as at start-up, and a scope that owns the dialog answers of one test, so none
// outlives it.
struct CShownFrame
{
    std::unique_ptr<CKeldaDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<QObject> m_pScope;

    bool ShowFrame()
    {
        m_pDoc = std::make_unique<CKeldaDoc>();
        m_pScope = std::make_unique<QObject>();
        m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
        // The tests of what the panes show see them as they are without the guides; those of
        // the guides turn them on.
        m_pFrame->GetController()->SetGuides(false);
        m_pFrame->NewDocument();
        m_pFrame->show();
        return QTest::qWaitForWindowExposed(m_pFrame.get());
    }

    void CloseFrame()
    {
        m_pScope.reset();
        m_pFrame.reset();
        m_pDoc.reset();
    }
};

// The document as it would be saved: the settings, the history and the position.
inline std::vector<std::uint8_t> DocumentBytes(CKeldaDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.Buffer();
}

inline void WriteFile(const QString& strPath, const QByteArray& data)
{
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

// Answers the first modal dialog of type Dialog that comes up, from inside its event loop, so
// that no test blocks on it. The answer runs once and must close the dialog (check what it saw
// afterwards, outside the dialog's loop). The helper ends with pScope, or after five seconds.
template <class Dialog> void AnswerModal(QObject* pScope, std::function<void(Dialog*)> answer)
{
    auto* pTimer = new QTimer(pScope);
    auto nTicks = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, nTicks, answer] {
        auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!pDialog && ++*nTicks < 500)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        if (pDialog)
            answer(pDialog);
    });
    pTimer->start(10);
}

// Picks the file in a file dialog as a user typing its path and pressing Enter would.
inline void ChooseFile(QFileDialog* pDialog, const QString& strPath)
{
    if (auto* pEdit = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        pEdit->setText(strPath);
    else
        pDialog->selectFile(strPath);
    static_cast<QDialog*>(pDialog)->accept();
}
