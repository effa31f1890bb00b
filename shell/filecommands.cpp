// The File menu's commands: new, open, save and save as, the recent files, printing and exit,
// with the question before a game with unsaved turns is lost, and the untitled document that
// Game > New Game starts. A command that may replace the game stops the Expert's search first.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "commandids.h"
#include "document/keldadoc.h"
#include "mainframe.h"
#include "play/gamecontroller.h"

namespace {

// Two semicolons separate the filters of a Qt file dialog.
const char* const FILE_FILTER = "Kelda Document (*.kld);;All Files (*)";
// Without the dot, as setDefaultSuffix is given it; code that builds a name adds the dot itself.
// It must agree with the pattern in FILE_FILTER.
const char* const FILE_SUFFIX = "kld";

}  // namespace

// New, Open and the recent files go through RunWithSearchStopped because they may replace the
// game. Saving and printing leave the game in place, so they run directly.
void CMainFrame::ConnectFileCommands()
{
    ConnectCommand(ID_FILE_NEW, [this] { RunWithSearchStopped([this] { OnFileNew(); }); });
    ConnectCommand(ID_FILE_OPEN, [this] { RunWithSearchStopped([this] { OnFileOpen(); }); });
    ConnectCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    ConnectCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    ConnectCommand(ID_FILE_PRINT, [this] { m_printer.Print(this); });
    ConnectCommand(ID_FILE_PRINT_DIRECT, [this] { m_printer.PrintDirect(this); });
    ConnectCommand(ID_FILE_PRINT_PREVIEW, [this] { m_printer.PrintPreview(this); });
    ConnectCommand(ID_FILE_PRINT_SETUP, [this] { m_printer.PrintSetup(this); });
    // The index is captured by value, so each action keeps its own place in the list after the
    // loop has ended.
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        ConnectCommand(ID_FILE_MRU_FILE1 + i,
                       [this, i] { RunWithSearchStopped([this, i] { OnOpenRecentFile(i); }); });
    ConnectCommand(ID_APP_EXIT, [this] { close(); });
}

void CMainFrame::RunWithSearchStopped(const std::function<void()>& command)
{
    const bool bStopped = m_pController->StopThinking();
    const int nUpdates = m_nInitialUpdates;
    command();
    if (bStopped && nUpdates == m_nInitialUpdates)
        m_pController->PostScheduler();
}

void CMainFrame::UpdateRecentFiles()
{
    const QList<CFileName>& files = m_recentFiles.GetFiles();
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        QAction* pAction = m_recentFileActions[i];
        if (i < files.size()) {
            QString strName = QDir::toNativeSeparators(files[i].ToText());
            // Qt reads a single & in a menu text as the mnemonic mark, so one in a file name is
            // doubled: "a&b.kld" in the first place shows as "&1 a&&b.kld".
            strName.replace(u'&', QStringLiteral("&&"));
            // The number goes in before the name, so a "%1" within a file name is not taken for a
            // placeholder.
            pAction->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(strName));
        } else {
            pAction->setText(QStringLiteral("Recent File"));
        }
        // An empty list leaves the disabled placeholder in the first place.
        pAction->setEnabled(i < files.size());
        pAction->setVisible(i < files.size() || i == 0);
    }
}

// Asks nothing about unsaved turns; OnFileNew does that before it calls this.
void CMainFrame::NewDocument()
{
    m_pDoc->OnNewDocument();
    InitialUpdate();
}

bool CMainFrame::OpenDocumentFile(const CFileName& path, QString& strError)
{
    if (!RunFileOperation(&CKeldaDoc::OnOpenDocument, path, strError))
        return false;
    InitialUpdate();
    // An opened game says where it stands: its end, or who is to play.
    SetStatusText(QString::fromStdString(m_pController->GetStateText()));
    return true;
}

bool CMainFrame::SaveDocumentFile(const CFileName& path, QString& strError)
{
    if (!RunFileOperation(&CKeldaDoc::OnSaveDocument, path, strError))
        return false;
    UpdateTitle();
    // A warning does not make the save a failure: it goes to the status bar and the result is
    // still true.
    if (const std::string& warning = m_pDoc->GetSaveWarning(); !warning.empty())
        SetStatusText(QString::fromStdString(warning));
    return true;
}

// The part that opening and saving share, with the document's method passed in. The recent files
// and the last folder change only after success.
bool CMainFrame::RunFileOperation(FileOperation pOperation, const CFileName& path,
                                  QString& strError)
{
    // Made absolute first, so the entry in the recent list does not depend on the current folder.
    const CFileName full = path.GetAbsolute();
    if (const CResult result = (m_pDoc->*pOperation)(full.ToStdString()); !result) {
        strError = QString::fromStdString(result.GetError());
        return false;
    }
    m_recentFiles.Add(full);
    UpdateRecentFiles();
    CWindowState::SetLastFolder(full.GetFolder().ToText());
    return true;
}

void CMainFrame::OnFileNew()
{
    if (SaveModified())
        NewDocument();
}

void CMainFrame::OnNewGame()
{
    m_pController->NewGame();
    // The file on disk keeps the game it holds: the next Save asks for a name. Whether there is
    // anything unsaved stays as it was.
    const bool bModified = m_pDoc->IsModified();
    m_pDoc->OnNewDocument();
    m_pDoc->SetModifiedFlag(bModified);
    UpdateTitle();
}

void CMainFrame::OnFileOpen()
{
    if (!SaveModified())
        return;
    const QString strPath = AskFileName(QFileDialog::AcceptOpen, QString());
    if (!strPath.isEmpty())
        RunAndReport(&CMainFrame::OpenDocumentFile, strPath);
}

// False when the user cancels Save As or the write fails; SaveModified relies on this to keep
// unsaved turns.
bool CMainFrame::OnFileSave()
{
    if (m_pDoc->GetPathName().empty())
        return OnFileSaveAs();
    // Under the file's own name, which need not be text.
    return RunAndReport(&CMainFrame::SaveDocumentFile, CFileName(m_pDoc->GetPathName()));
}

bool CMainFrame::OnFileSaveAs()
{
    const std::string& path = m_pDoc->GetPathName();
    // A game without a file is offered its title as a name, so the title "Game" gives "Game.kld".
    const QString strProposed = path.empty()
                                    ? QString::fromStdString(m_pDoc->GetTitle()) + "." + FILE_SUFFIX
                                    : QFile::decodeName(path.c_str());
    const QString strPath = AskFileName(QFileDialog::AcceptSave, strProposed);
    return !strPath.isEmpty() && RunAndReport(&CMainFrame::SaveDocumentFile, strPath);
}

void CMainFrame::OnOpenRecentFile(int nIndex)
{
    if (nIndex >= m_recentFiles.GetFiles().size() || !SaveModified())
        return;
    // A file that can no longer be opened leaves the list.
    if (!RunAndReport(&CMainFrame::OpenDocumentFile, m_recentFiles.GetFiles()[nIndex])) {
        m_recentFiles.Remove(nIndex);
        UpdateRecentFiles();
    }
}

// True means the caller may replace the game: it had no changes, they were saved, or the user
// chose to discard them. Any other answer, or a save that did not succeed, gives false.
bool CMainFrame::SaveModified()
{
    if (!m_pDoc->IsModified())
        return true;
    const QMessageBox::StandardButton answer = m_saveQuestion(
        QStringLiteral("Save changes to %1?").arg(QString::fromStdString(m_pDoc->GetTitle())));
    if (answer == QMessageBox::Save)
        return OnFileSave();
    return answer == QMessageBox::Discard;
}

// Returns an empty string when the user cancels, which callers take as a reason to do nothing.
QString CMainFrame::AskFileName(QFileDialog::AcceptMode mode, const QString& strProposed)
{
    const bool bSave = mode == QFileDialog::AcceptSave;
    // In the folder of the game on screen, else in the one last used.
    const std::string& path = m_pDoc->GetPathName();
    const QString strFolder = path.empty()
                                  ? CWindowState::GetLastFolder()
                                  : QFileInfo(QFile::decodeName(path.c_str())).absolutePath();
    QFileDialog dialog(this, bSave ? QStringLiteral("Save As") : QStringLiteral("Open"), strFolder,
                       QString::fromUtf8(FILE_FILTER));
    dialog.setAcceptMode(mode);
    // Saving accepts a name that does not exist yet; opening requires a file that does.
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (bSave)
        dialog.setDefaultSuffix(QString::fromUtf8(FILE_SUFFIX));
    if (!strProposed.isEmpty())
        dialog.selectFile(strProposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString strPath = dialog.selectedFiles().constFirst();
    // Desktop file dialogs may ignore the default suffix.
    if (bSave && QFileInfo(strPath).suffix().isEmpty())
        strPath += QString(".") + FILE_SUFFIX;
    return strPath;
}

// Runs an open or save and shows its error in a message box. The commands themselves only fill in
// strError, so they can also be called without a dialog appearing on failure.
bool CMainFrame::RunAndReport(FileCommand pCommand, const CFileName& path)
{
    QString strError;
    if ((this->*pCommand)(path, strError))
        return true;
    QMessageBox::warning(this, QString::fromUtf8(APP_TITLE), strError);
    return false;
}
