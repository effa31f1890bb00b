#pragma once

#include <QDialog>
#include <vector>

#include "play/backgroundwork.h"
#include "search/outsideengine.h"

class QLabel;
class QListWidget;
class QPushButton;

// Game > Outside Engines: the person's outside engines, each a name and a command line, to add,
// edit, remove and test. A test starts the engine and asks its name and the protocol version it
// speaks, off the interface thread; the answer or the failure shows below the list.
class COutsideEnginesDlg : public QDialog
{
    Q_OBJECT

public:
    COutsideEnginesDlg(std::vector<COutsideEngineEntry> engines, QWidget* pParent = nullptr);

    const std::vector<COutsideEngineEntry>& GetEngines() const { return m_engines; }

    // The list's commands, as the buttons run them; Add and Edit ask for the entry first, and
    // Remove asks whether to.
    // Each says why it refused an entry, or succeeds.
    CResult AddEngine(const COutsideEngineEntry& entry);
    CResult ReplaceEngine(int nIndex, const COutsideEngineEntry& entry);
    void RemoveEngine(int nIndex);
    void TestEngine(int nIndex);
    // True while a test waits for its engine.
    bool IsTesting() const { return m_bTesting; }
    QString GetTestResult() const;

    // How long a test waits for each answer.
    static constexpr int TEST_TIMEOUT_MS = 5000;

private:
    void OnAdd();
    void OnEdit();
    // Asks before the selected engine is removed.
    void OnRemove();
    // Asks for an entry, starting from the one given, until it is accepted or the person cancels.
    bool AskEntry(const QString& strTitle, COutsideEngineEntry& entry, int nReplaced);
    void ShowList(int nCurrent);
    void UpdateButtons();

    std::vector<COutsideEngineEntry> m_engines;
    QListWidget* m_pList;
    QPushButton* m_pEdit;
    QPushButton* m_pRemove;
    QPushButton* m_pTest;
    QLabel* m_pResult;
    // The test of an engine; a dialog closed meanwhile waits for its end.
    CBackgroundWork m_test;
    bool m_bTesting = false;
};
