/*
 * Edits a copy of the engine list, which the caller fetches with GetEngines once the dialog has
 * closed. The button handlers ask the person first and then call the public commands, which check
 * the entry, change m_engines and rebuild the list widget through ShowList. A row's number is
 * therefore also its index in m_engines, and any new way to change the vector has to end in
 * ShowList. A test runs beside all this on a copy of its entry and reports through m_pResult.
 */
#include "outsideenginesdlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "outsideenginelist.h"

namespace {

// Both texts go into one arg call, so a name that itself contains "%2" is not filled in again.
QString ListText(const COutsideEngineEntry& entry)
{
    return QStringLiteral("%1: %2").arg(QString::fromStdString(entry.m_strName),
                                        QString::fromStdString(entry.m_strCommandLine));
}

}  // namespace

COutsideEnginesDlg::COutsideEnginesDlg(std::vector<COutsideEngineEntry> engines, QWidget* pParent)
    : QDialog(pParent),
      m_engines(std::move(engines)),
      m_pList(new QListWidget(this)),
      m_pEdit(new QPushButton(QStringLiteral("&Edit..."), this)),
      m_pRemove(new QPushButton(QStringLiteral("&Remove"), this)),
      m_pTest(new QPushButton(QStringLiteral("&Test"), this)),
      m_pResult(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Outside Engines"));
    auto* pIntro =
        new QLabel(QStringLiteral("Programs that play a seat over the engine protocol. "
                                  "Each one added can be picked in every seat's selector."),
                   this);
    pIntro->setWordWrap(true);
    m_pList->setAccessibleName(QStringLiteral("Outside engines"));
    m_pResult->setWordWrap(true);
    m_pResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* pAdd = new QPushButton(QStringLiteral("&Add..."), this);
    auto* pButtons = new QHBoxLayout;
    for (QPushButton* pButton : {pAdd, m_pEdit, m_pRemove, m_pTest})
        pButtons->addWidget(pButton);
    pButtons->addStretch();
    auto* pClose = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addWidget(m_pList);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pResult);
    pLayout->addWidget(pClose);

    connect(pAdd, &QPushButton::clicked, this, &COutsideEnginesDlg::OnAdd);
    connect(m_pEdit, &QPushButton::clicked, this, &COutsideEnginesDlg::OnEdit);
    connect(m_pRemove, &QPushButton::clicked, this, &COutsideEnginesDlg::OnRemove);
    // The row is read at the click, not when the connection is made.
    connect(m_pTest, &QPushButton::clicked, this, [this] { TestEngine(m_pList->currentRow()); });
    connect(m_pList, &QListWidget::currentRowChanged, this, &COutsideEnginesDlg::UpdateButtons);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &COutsideEnginesDlg::OnEdit);
    // A Close button has the reject role, so its signal is rejected. There is nothing to cancel:
    // changes are already in m_engines by then.
    connect(pClose, &QDialogButtonBox::rejected, this, &QDialog::accept);
    // Comes after the connections and the layout; an empty list gets -1, no row, which leaves
    // Edit, Remove and Test disabled.
    ShowList(m_engines.empty() ? -1 : 0);
    resize(520, 320);
}

CResult COutsideEnginesDlg::AddEngine(const COutsideEngineEntry& entry)
{
    // A refused entry leaves both the vector and the shown list as they were.
    if (CResult result = CheckOutsideEngine(m_engines, entry, -1); !result)
        return result;
    m_engines.push_back(entry);
    ShowList(static_cast<int>(m_engines.size()) - 1);
    return {};
}

// nIndex must be the index of an existing entry. The check uses it only to pass over the entry
// being replaced, so that one may keep its name.
CResult COutsideEnginesDlg::ReplaceEngine(int nIndex, const COutsideEngineEntry& entry)
{
    if (CResult result = CheckOutsideEngine(m_engines, entry, nIndex); !result)
        return result;
    m_engines[static_cast<std::size_t>(nIndex)] = entry;
    ShowList(nIndex);
    return {};
}

void COutsideEnginesDlg::RemoveEngine(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_engines.size()))
        return;
    m_engines.erase(m_engines.begin() + nIndex);
    // The selection stays at the same place or moves to the new last row: removing row 2 of three
    // selects row 1, and removing the only row gives -1. The size is cast before the subtraction,
    // since an unsigned 0 - 1 would wrap.
    ShowList(std::min(nIndex, static_cast<int>(m_engines.size()) - 1));
}

// One test runs at a time: m_bTesting turns further calls away until the answer has been shown,
// also for callers that don't go through the button.
void COutsideEnginesDlg::TestEngine(int nIndex)
{
    if (m_bTesting || nIndex < 0 || nIndex >= static_cast<int>(m_engines.size()))
        return;
    // A copy, because Edit and Remove stay enabled during a test and may change or erase the entry
    // meanwhile.
    const COutsideEngineEntry entry = m_engines[static_cast<std::size_t>(nIndex)];
    const QString strName = QString::fromStdString(entry.m_strName);
    m_pResult->setText(QStringLiteral("Testing %1...").arg(strName));
    m_bTesting = true;
    UpdateButtons();
    // The engine starts and answers on a thread of its own; the answer comes back to this one.
    m_test.Start([this, entry, strName](const std::atomic<bool>*) {
        // This part runs on the worker's thread, so it uses only the captured copies and touches
        // no widget or member.
        COutsideEngine engine(entry.m_strCommandLine, TEST_TIMEOUT_MS, "");
        int nVersion = 0;
        const CResult result = engine.Test(nVersion);
        const QString strText = result
                                    ? QStringLiteral("%1 works: it speaks protocol version %2.")
                                          .arg(strName)
                                          .arg(nVersion)
                                    : QStringLiteral("%1 failed: %2")
                                          .arg(strName, QString::fromStdString(result.GetError()));
        // What needs the dialog is handed back as a function to run on the interface thread.
        // UpdateButtons goes by the row selected at that moment, which need not be the tested one.
        return [this, strText] {
            m_bTesting = false;
            m_pResult->setText(strText);
            UpdateButtons();
        };
    });
}

QString COutsideEnginesDlg::GetTestResult() const { return m_pResult->text(); }

void COutsideEnginesDlg::OnAdd()
{
    COutsideEngineEntry entry;
    // The result of AddEngine can be ignored: AskEntry returns true only after the same check with
    // the same -1 has passed.
    if (AskEntry(QStringLiteral("Add an Outside Engine"), entry, -1))
        AddEngine(entry);
}

void COutsideEnginesDlg::OnEdit()
{
    const int nIndex = m_pList->currentRow();
    if (nIndex < 0)
        return;
    // The person edits a copy, so Cancel leaves the list untouched.
    COutsideEngineEntry entry = m_engines[static_cast<std::size_t>(nIndex)];
    if (AskEntry(QStringLiteral("Edit an Outside Engine"), entry, nIndex))
        ReplaceEngine(nIndex, entry);
}

void COutsideEnginesDlg::OnRemove()
{
    const int nIndex = m_pList->currentRow();
    if (nIndex < 0)
        return;
    // A program the person set up by hand is not lost to a slip of the mouse.
    const QString strName =
        QString::fromStdString(m_engines[static_cast<std::size_t>(nIndex)].m_strName);
    // No is the default button, so pressing Enter at once keeps the engine.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(),
        QStringLiteral("Remove the outside engine \"%1\"? A seat that plays it becomes a "
                       "person's again.")
            .arg(strName),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        RemoveEngine(nIndex);
}

// entry supplies the first texts of the fields and receives the edited ones, but only on
// acceptance; after a cancel it is unchanged. nReplaced goes to the check as it is, -1 for a new
// engine.
bool COutsideEnginesDlg::AskEntry(const QString& strTitle, COutsideEngineEntry& entry,
                                  int nReplaced)
{
    QDialog dialog(this);
    dialog.setWindowTitle(strTitle);
    auto* pName = new QLineEdit(QString::fromStdString(entry.m_strName), &dialog);
    pName->setObjectName(QStringLiteral("name"));
    auto* pCommand = new QLineEdit(QString::fromStdString(entry.m_strCommandLine), &dialog);
    pCommand->setObjectName(QStringLiteral("command"));
    pCommand->setPlaceholderText(QStringLiteral("python3 /home/me/mybot.py"));
    auto* pHint =
        new QLabel(QStringLiteral("The command is run as it is, without a shell: put quotes "
                                  "around a word with spaces in it."),
                   &dialog);
    pHint->setWordWrap(true);
    auto* pError = new QLabel(&dialog);
    pError->setObjectName(QStringLiteral("error"));
    pError->setWordWrap(true);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* pForm = new QFormLayout(&dialog);
    pForm->addRow(QStringLiteral("&Name:"), pName);
    pForm->addRow(QStringLiteral("&Command line:"), pCommand);
    pForm->addRow(pHint);
    pForm->addRow(pError);
    pForm->addRow(pButtons);
    connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK does not close the dialog by itself: a refused entry shows its reason and the typed text
    // stays to be corrected. The captures by reference hold because exec below returns before the
    // locals go.
    connect(pButtons, &QDialogButtonBox::accepted, &dialog, [&] {
        // Trimming turns " Bot " into "Bot", which the check would otherwise refuse for its
        // spaces. The command line is passed on as typed.
        const COutsideEngineEntry edited{pName->text().trimmed().toStdString(),
                                         pCommand->text().toStdString()};
        if (CResult result = CheckOutsideEngine(m_engines, edited, nReplaced); !result) {
            pError->setText(QString::fromStdString(result.GetError()));
            return;
        }
        entry = edited;
        dialog.accept();
    });
    dialog.resize(480, dialog.sizeHint().height());
    return dialog.exec() == QDialog::Accepted;
}

// Rebuilds all rows from m_engines and selects nCurrent, or no row for -1. Clearing loses the
// selection, so callers have to say which row comes next.
void COutsideEnginesDlg::ShowList(int nCurrent)
{
    m_pList->clear();
    for (const COutsideEngineEntry& entry : m_engines)
        m_pList->addItem(ListText(entry));
    m_pList->setCurrentRow(nCurrent);
    // Called directly because currentRowChanged comes only on a change: an empty list at the start
    // is already at -1, and its buttons would stay enabled.
    UpdateButtons();
}

void COutsideEnginesDlg::UpdateButtons()
{
    const bool bSelected = m_pList->currentRow() >= 0;
    m_pEdit->setEnabled(bSelected);
    m_pRemove->setEnabled(bSelected);
    // Test alone also waits for a running test to end.
    m_pTest->setEnabled(bSelected && !m_bTesting);
}
