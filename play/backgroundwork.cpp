/*
 * Runs work on a search thread and queues its outcome to the owner's event loop, which drops it if
 * the piece was cancelled or replaced.
 */
#include "backgroundwork.h"

#include <QMetaObject>
#include <utility>

CBackgroundWork::CBackgroundWork(QObject* pParent) : QObject(pParent) {}

CBackgroundWork::~CBackgroundWork() { Cancel(); }

void CBackgroundWork::Start(Work work)
{
    m_thread.Start([this, work = std::move(work)](const std::atomic<bool>* pStop, int nPiece) {
        Outcome outcome = work(pStop);
        // Back on the owner's thread: only the piece still running has its outcome.
        QMetaObject::invokeMethod(
            this,
            [this, outcome = std::move(outcome), nPiece] {
                // Finish is asked first, so that it is called even for a piece with an empty
                // outcome.
                if (m_thread.Finish(nPiece) && outcome)
                    outcome();
            },
            Qt::QueuedConnection);
    });
}

bool CBackgroundWork::Cancel() { return m_thread.Cancel(); }

void CBackgroundWork::Report(Outcome report)
{
    QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}
