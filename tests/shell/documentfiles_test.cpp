// Open, Save, Save As and the recent files: the title, refused files that change nothing, failed
// saves that lose nothing and the four-entry recent list.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <dirent.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "document/keldadoc.h"
#include "tests/seatstyles.h"
#include "engine/game.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shelltest.h"
#include "tests/succeeded.h"

namespace {

// Turns of the document's game, each in the style of its seat.
void PlayTurns(CKeldaDoc& doc, int nTurns)
{
    // Plays on the engine's game directly, not by a command of the frame. The player is read anew
    // for each turn, because a turn passes play on and the next seat may have another style.
    CGame& game = *doc.GetGame();
    for (int i = 0; i < nTurns; ++i) {
        CMove move;
        const int nPlayer = game.GetCurrentPlayer();
        game.ComputerTurn(nPlayer, doc.GetSeats().GetStyle(nPlayer), move);
    }
}

// The file names the recent-file entries show, top to bottom.
QStringList RecentEntries(const CMainFrame& frame)
{
    // An entry counts only when it is both visible and enabled: with no recent files the first
    // entry still shows its placeholder text, and that must not be taken for a file. The texts
    // keep their "&1 " prefix and doubled ampersands.
    QStringList entries;
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        const QAction* pAction = frame.GetCommand(ID_FILE_MRU_FILE1 + i);
        if (pAction->isVisible() && pAction->isEnabled())
            entries << pAction->text();
    }
    return entries;
}

}  // namespace

// Each test has a frame of its own, but all share one temporary folder, so files of earlier tests
// may still lie there. A test that looks for leftovers therefore compares listings or picks out
// particular names instead of expecting an empty folder.
class CDocumentFilesTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void TitleFollowsTheDocument();
    void SaveThenOpenRestoresTheGame();
    void NewGameKeepsTheFileItCameFrom();
    void BadFileChangesNothing_data();
    void BadFileChangesNothing();
    void BadFileFromOpenCommandIsReported();
    void FailedSaveLosesNothing();
    void FailedSaveCommandIsReported();
    void FailedSaveOverAFileKeepsItsBytes();
    void RecentListCappedAtFourAndPersisted();
    void RecentEntryOpensItsFile();
    void RecentEntryThatFailsLeavesTheList();
    void NameThatIsNotTextKeepsItsBytes();

private:
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }
    // Saves the current game under the name, through the document.
    void SaveAs(const QString& strName);

    QTemporaryDir m_dir;
};

void CDocumentFilesTest::initTestCase()
{
    // Runs once, ahead of the first init(), so the scratch settings are in place before a frame is
    // made.
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.filePath("settings"));
}

void CDocumentFilesTest::init()
{
    // Must come before ShowFrame(): a new frame starts with the stored recent list, and the
    // entries of the previous test would otherwise appear in this one.
    QSettings(QSettings::UserScope, "Local AppWizard-Generated Applications", "Kelda").clear();
    QVERIFY(ShowFrame());
}

void CDocumentFilesTest::cleanup() { CloseFrame(); }

// A failed QVERIFY2 returns from this helper only; the calling test is marked as failed but runs
// on.
void CDocumentFilesTest::SaveAs(const QString& strName)
{
    QString strError;
    QVERIFY2(m_pFrame->SaveDocumentFile(Path(strName), strError), qPrintable(strError));
}

void CDocumentFilesTest::TitleFollowsTheDocument()
{
    QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
    // Each save under a name makes that name the document's own, so the second save moves the
    // title on and opening the first file brings it back.
    SaveAs("first.kld");
    QCOMPARE(m_pFrame->windowTitle(), QString("first.kld - Kelda"));
    SaveAs("second.kld");
    QString strError;
    QVERIFY(m_pFrame->OpenDocumentFile(Path("first.kld"), strError));
    QCOMPARE(m_pFrame->windowTitle(), QString("first.kld - Kelda"));
    m_pFrame->GetCommand(ID_FILE_NEW)->trigger();
    QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
    QVERIFY(m_pDoc->GetPathName().empty());
}

void CDocumentFilesTest::SaveThenOpenRestoresTheGame()
{
    // A style chosen here, and cleared before the file is opened, shows that the seats come back
    // with the turns.
    SetSeatStyle(*m_pDoc, 2, EStyle::Random);
    PlayTurns(*m_pDoc, 3);
    const std::vector<std::uint8_t> saved = DocumentBytes(*m_pDoc);

    // Save of an untitled game asks for a name; ".kld" is added to a name without one.
    QString strProposed;
    // The proposed name is read before ChooseFile() replaces it. The name chosen has no extension,
    // so saved.kld can exist only if the save adds one.
    AnswerModal<QFileDialog>(m_pScope.get(), [&](QFileDialog* pDialog) {
        strProposed = pDialog->selectedFiles().value(0);
        ChooseFile(pDialog, Path("saved"));
    });
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QCOMPARE(QFileInfo(strProposed).fileName(), QString("Untitled.kld"));
    QVERIFY(QFile::exists(Path("saved.kld")));
    // A file takes 372 bytes and 44 more for each turn: 504 after three turns, and 548 after the
    // fourth below.
    QCOMPARE(QFileInfo(Path("saved.kld")).size(), qint64(372 + 44 * 3));
    QCOMPARE(m_pFrame->windowTitle(), QString("saved.kld - Kelda"));

    // A titled game is saved in place without a dialog.
    PlayTurns(*m_pDoc, 1);
    const std::vector<std::uint8_t> later = DocumentBytes(*m_pDoc);
    // No answer is set up for this save, as no dialog is expected. The size shows that the fourth
    // turn reached the same file.
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QCOMPARE(QFileInfo(Path("saved.kld")).size(), qint64(372 + 44 * 4));

    // Game and seats are both reset, so the equality below can come only from what the file holds.
    m_pDoc->GetGame()->NewGame();
    m_pDoc->SetSeats(CSeats());
    AnswerModal<QFileDialog>(m_pScope.get(),
                             [&](QFileDialog* pDialog) { ChooseFile(pDialog, Path("saved.kld")); });
    m_pFrame->GetCommand(ID_FILE_OPEN)->trigger();
    QVERIFY(DocumentBytes(*m_pDoc) == later);
    QVERIFY(m_pDoc->GetSeats().GetStyle(2) == EStyle::Random);
    QVERIFY(!m_pDoc->IsModified());
    QCOMPARE(m_pFrame->windowTitle(), QString("saved.kld - Kelda"));
    // Makes sure the fourth turn changed the bytes; otherwise the match with the later state could
    // not be told from a match with the first save.
    QVERIFY(saved != later);
}

// After Game > New Game the game is untitled: Save asks for a name, and the file the old game
// came from keeps it, whatever the answer.
void CDocumentFilesTest::NewGameKeepsTheFileItCameFrom()
{
    PlayTurns(*m_pDoc, 3);
    SaveAs("finished.kld");
    // Read before the new game starts. A file that cannot be opened gives an empty array, which
    // the next check refuses, so two failed reads cannot pass as equal.
    const QByteArray kept = [&] {
        QFile file(Path("finished.kld"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!kept.isEmpty());

    // The menu command, unlike NewGame() called on the engine's game, also has to part the
    // document from its file; the title and the empty path check that.
    m_pFrame->GetCommand(ID_GAME_NEW)->trigger();
    QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 0);
    QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
    QVERIFY(m_pDoc->GetPathName().empty());

    // Save asks; cancelled, nothing is written.
    QString strProposed;
    AnswerModal<QFileDialog>(m_pScope.get(), [&](QFileDialog* pDialog) {
        strProposed = pDialog->selectedFiles().value(0);
        pDialog->reject();
    });
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QCOMPARE(QFileInfo(strProposed).fileName(), QString("Untitled.kld"));
    QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));

    // Saved under a new name, the new game goes there.
    PlayTurns(*m_pDoc, 1);
    AnswerModal<QFileDialog>(m_pScope.get(),
                             [&](QFileDialog* pDialog) { ChooseFile(pDialog, Path("new.kld")); });
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QCOMPARE(m_pFrame->windowTitle(), QString("new.kld - Kelda"));
    // One turn: 372 + 44 = 416 bytes, so the file holds the new game and not the three turns of
    // the old one.
    QCOMPARE(QFileInfo(Path("new.kld")).size(), qint64(372 + 44));
    QFile file(Path("finished.kld"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

void CDocumentFilesTest::BadFileChangesNothing_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("bCreate");

    // Qt Test calls this before init(), when the row's frame does not exist yet, so the sample
    // bytes come from a document of their own.
    CKeldaDoc other;
    PlayTurns(other, 2);
    const std::vector<std::uint8_t> bytes = DocumentBytes(other);
    const QByteArray whole(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));

    QTest::newRow("empty file") << "empty.kld" << QByteArray() << true;
    QTest::newRow("text file") << "notes.kld" << QByteArray("not a saved game\n") << true;
    // Two turns make 372 + 88 = 460 bytes; the 200 kept here are fewer than even a game without
    // turns takes.
    QTest::newRow("cut short") << "short.kld" << whole.left(200) << true;
    // A complete game followed by one more byte, 461 in all, must be refused too: reading the game
    // is not enough, the file has to end there.
    QTest::newRow("one byte too many") << "long.kld" << whole + '\0' << true;
    // The false keeps the test from creating the file.
    QTest::newRow("missing file") << "missing.kld" << QByteArray() << false;
}

void CDocumentFilesTest::BadFileChangesNothing()
{
    QFETCH(QString, strName);
    QFETCH(QByteArray, contents);
    QFETCH(bool, bCreate);
    if (bCreate)
        WriteFile(Path(strName), contents);

    // Saved first, so that there is a path, a title and a recent entry to lose. The style and the
    // turns that follow are in memory only, so a document reloaded from good.kld would be noticed
    // as well.
    SaveAs("good.kld");
    SetSeatStyle(*m_pDoc, 3, EStyle::Stupid);
    PlayTurns(*m_pDoc, 2);
    const std::vector<std::uint8_t> before = DocumentBytes(*m_pDoc);
    const CSeats seatsBefore = m_pDoc->GetSeats();
    // Taken after the save, so the list already holds good.kld; the refused file must neither join
    // it nor reorder it.
    const QStringList recentBefore = RecentEntries(*m_pFrame);

    QString strError;
    QVERIFY(!m_pFrame->OpenDocumentFile(Path(strName), strError));
    QVERIFY2(strError.contains(strName), qPrintable(strError));

    QVERIFY(DocumentBytes(*m_pDoc) == before);
    QVERIFY(m_pDoc->GetSeats() == seatsBefore);
    QCOMPARE(m_pFrame->windowTitle(), QString("good.kld - Kelda"));
    QCOMPARE(QString::fromStdString(m_pDoc->GetPathName()), Path("good.kld"));
    QCOMPARE(RecentEntries(*m_pFrame), recentBefore);
}

void CDocumentFilesTest::BadFileFromOpenCommandIsReported()
{
    // Forty equal bytes, far short of the 372 that a game without turns takes.
    WriteFile(Path("broken.kld"), QByteArray(40, '\x7f'));
    PlayTurns(*m_pDoc, 1);
    const std::vector<std::uint8_t> before = DocumentBytes(*m_pDoc);

    QString strMessage;
    AnswerModal<QFileDialog>(
        m_pScope.get(), [&](QFileDialog* pDialog) { ChooseFile(pDialog, Path("broken.kld")); });
    // One trigger meets both dialogs in turn: the file dialog first, then the message box that
    // reports the refusal. Both answers must therefore be waiting before the command runs.
    AnswerModal<QMessageBox>(m_pScope.get(), [&](QMessageBox* pBox) {
        strMessage = pBox->text();
        pBox->accept();
    });
    m_pFrame->GetCommand(ID_FILE_OPEN)->trigger();

    QVERIFY2(strMessage.contains("broken.kld"), qPrintable(strMessage));
    QVERIFY(DocumentBytes(*m_pDoc) == before);
    QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
    // The document was never saved and the only file chosen was refused, so the list stays empty.
    QVERIFY(RecentEntries(*m_pFrame).isEmpty());
}

void CDocumentFilesTest::FailedSaveLosesNothing()
{
    SaveAs("kept.kld");
    QFile kept(Path("kept.kld"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file and the document are remembered separately: the turn played below puts the document
    // one turn ahead of the file, and a failed save may change neither.
    const QByteArray keptBytes = kept.readAll();
    kept.close();
    const QStringList recentBefore = RecentEntries(*m_pFrame);
    PlayTurns(*m_pDoc, 1);
    const std::vector<std::uint8_t> before = DocumentBytes(*m_pDoc);

    // Neither a missing folder nor a folder standing in the file's place can be written.
    QVERIFY(QDir(m_dir.path()).mkdir("taken.kld"));
    // Both attempts use a name other than the document's, so the checks after the loop also show
    // that a failed Save As does not take over the new name.
    for (const char* pszName : {"no folder/game.kld", "taken.kld"}) {
        QString strError;
        QVERIFY(!m_pFrame->SaveDocumentFile(Path(pszName), strError));
        QVERIFY2(strError.contains(QFileInfo(pszName).fileName()), qPrintable(strError));
    }

    QVERIFY(DocumentBytes(*m_pDoc) == before);
    QCOMPARE(QString::fromStdString(m_pDoc->GetPathName()), Path("kept.kld"));
    QCOMPARE(m_pFrame->windowTitle(), QString("kept.kld - Kelda"));
    QCOMPARE(RecentEntries(*m_pFrame), recentBefore);
    // Opening the closed file again reads it from the start, with whatever is on the disc by now.
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), keptBytes);
    QVERIFY(QFileInfo(Path("taken.kld")).isDir());
    // Nothing is left of the failed attempts.
    QCOMPARE(QDir(m_dir.path()).entryList({".*", "*.part"}, QDir::Files | QDir::Hidden),
             QStringList());
}

void CDocumentFilesTest::FailedSaveCommandIsReported()
{
    SaveAs("moved.kld");
    // A folder takes the file's place while the document still bears the name, so the plain Save
    // goes straight to writing and fails there without asking for a name.
    QVERIFY(QFile::remove(Path("moved.kld")));
    QVERIFY(QDir(m_dir.path()).mkdir("moved.kld"));

    QString strMessage;
    AnswerModal<QMessageBox>(m_pScope.get(), [&](QMessageBox* pBox) {
        strMessage = pBox->text();
        pBox->accept();
    });
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QVERIFY2(strMessage.contains("moved.kld"), qPrintable(strMessage));
    QCOMPARE(m_pFrame->windowTitle(), QString("moved.kld - Kelda"));
    QVERIFY(QFileInfo(Path("moved.kld")).isDir());
}

void CDocumentFilesTest::FailedSaveOverAFileKeepsItsBytes()
{
    auto contents = [](const QString& strPath) {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    SaveAs("game.kld");
    const QByteArray saved = contents(Path("game.kld"));
    // Listed after the good save and compared after the failed one: a partly written file left in
    // the folder would show as an extra name.
    const QStringList entries =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Three turns make the new contents 504 bytes, well past the limit of 100 set below.
    PlayTurns(*m_pDoc, 3);

    // While the save runs no file may grow past 100 bytes, so it fails part way through, as on
    // a full disc; the limit is a signal unless the signal is ignored.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Kept whole, so that the old limit can be put back after the save.
    const rlimit previous = limit;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit, which
    // makes the restoring call possible without privileges.
    limit.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString strError;
    // The result is only stored here and checked once the limit and the signal handler are
    // restored: a failing check returns at once and would leave the limit in force for the tests
    // that follow.
    const bool bSaved = m_pFrame->SaveDocumentFile(Path("game.kld"), strError);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!bSaved);
    QVERIFY2(strError.contains("game.kld"), qPrintable(strError));
    QCOMPARE(contents(Path("game.kld")), saved);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QCOMPARE(m_pFrame->windowTitle(), QString("game.kld - Kelda"));
}

void CDocumentFilesTest::RecentListCappedAtFourAndPersisted()
{
    QVERIFY(RecentEntries(*m_pFrame).isEmpty());
    // The empty list shows a placeholder in the first entry; RecentEntries() passes over it
    // because it is disabled.
    QVERIFY(m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->isVisible());
    QCOMPARE(m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->text(), QString("Recent File"));

    // Five saves for four places: a.kld drops out, leaving e&f, d, c, b from newest to oldest.
    // Opening c.kld then moves it to the top without a second entry, which gives c, e&f, d, b. The
    // ampersand in a name must be doubled, or the menu would take it for a shortcut mark.
    for (const char* pszName : {"a.kld", "b.kld", "c.kld", "d.kld", "e&f.kld"})
        SaveAs(pszName);
    QString strError;
    QVERIFY(m_pFrame->OpenDocumentFile(Path("c.kld"), strError));

    const QStringList expected = {
        "&1 " + Path("c.kld"),
        "&2 " + Path("e&&f.kld"),
        "&3 " + Path("d.kld"),
        "&4 " + Path("b.kld"),
    };
    QCOMPARE(RecentEntries(*m_pFrame), expected);
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        QCOMPARE(m_pFrame->GetCommand(ID_FILE_MRU_FILE1 + i)->statusTip(),
                 QString("Open this document"));

    // A later run finds the same list.
    {
        // The first frame is still open, so the list must be stored as it changes and not only
        // when the window closes.
        CKeldaDoc otherDoc;
        CMainFrame otherFrame(&otherDoc);
        QCOMPARE(RecentEntries(otherFrame), expected);
    }

    // The oldest file fell off for good: when an entry goes, it does not come back.
    QVERIFY(QFile::remove(Path("b.kld")));
    AnswerModal<QMessageBox>(m_pScope.get(), [](QMessageBox* pBox) { pBox->accept(); });
    // The fourth entry is b.kld, just removed. Opening it fails, the message box is accepted, and
    // the entry goes; a.kld does not return to fill the free place.
    m_pFrame->GetCommand(ID_FILE_MRU_FILE1 + 3)->trigger();
    QCOMPARE(RecentEntries(*m_pFrame), expected.mid(0, 3));
}

void CDocumentFilesTest::RecentEntryOpensItsFile()
{
    SaveAs("one.kld");
    // Played between the saves, so one.kld has no turn while two.kld and three.kld hold the same
    // two. The title is what tells these last two apart.
    PlayTurns(*m_pDoc, 2);
    const std::vector<std::uint8_t> two = DocumentBytes(*m_pDoc);
    SaveAs("two.kld");
    SaveAs("three.kld");

    // The newest file comes first: three, two, one. Index 1 is therefore two.kld, which moves to
    // the top once it is opened.
    m_pFrame->GetCommand(ID_FILE_MRU_FILE1 + 1)->trigger();
    QCOMPARE(m_pFrame->windowTitle(), QString("two.kld - Kelda"));
    QVERIFY(DocumentBytes(*m_pDoc) == two);
    QCOMPARE(RecentEntries(*m_pFrame).value(0), "&1 " + Path("two.kld"));
}

void CDocumentFilesTest::RecentEntryThatFailsLeavesTheList()
{
    SaveAs("stays.kld");
    SaveAs("goes.kld");
    QVERIFY(QFile::remove(Path("goes.kld")));
    // The document itself bears the name of the removed file; failing to reopen that file must not
    // touch the game in memory.
    const std::vector<std::uint8_t> before = DocumentBytes(*m_pDoc);

    QString strMessage;
    AnswerModal<QMessageBox>(m_pScope.get(), [&](QMessageBox* pBox) {
        strMessage = pBox->text();
        pBox->accept();
    });
    m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->trigger();
    QVERIFY2(strMessage.contains("goes.kld"), qPrintable(strMessage));
    QVERIFY(DocumentBytes(*m_pDoc) == before);
    // The remaining file moves up, so its number changes from 2 to 1.
    QCOMPARE(RecentEntries(*m_pFrame), QStringList{"&1 " + Path("stays.kld")});
}

// A game in a file whose name is no text in the local encoding is opened, saved again and
// reopened from the recent-file list under that very name; no file of a garbled name appears.
void CDocumentFilesTest::NameThatIsNotTextKeepsItsBytes()
{
    QDir dir(Path("bytes"));
    QVERIFY(dir.mkpath("."));
    // The bytes FF and FE never occur in UTF-8. They are joined on after encodeName(), because a
    // QString could not carry them unchanged.
    const QByteArray name = QFile::encodeName(dir.path()) + "/bad\xff\xfe.kld";
    std::string error;
    // Saving through the document, which takes the name as plain bytes, creates the file without a
    // dialog or a QString in between.
    QVERIFY(Succeeded(m_pDoc->OnSaveDocument(name.toStdString()), error));
    QString strError;
    QVERIFY2(m_pFrame->OpenDocumentFile(CFileName(name), strError), qPrintable(strError));
    PlayTurns(*m_pDoc, 2);
    // The turns were played on the engine's game directly, so the document is marked as changed by
    // hand. The cleared flag after Save then shows that the save succeeded.
    m_pDoc->SetModifiedFlag();
    const std::vector<std::uint8_t> played = DocumentBytes(*m_pDoc);
    m_pFrame->GetCommand(ID_FILE_SAVE)->trigger();
    QVERIFY(!m_pDoc->IsModified());

    // Starts an untitled game first, so the path and the turns checked below must come from the
    // recent entry. init() emptied the list, so this file is the first in it.
    m_pFrame->GetCommand(ID_FILE_NEW)->trigger();
    m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->trigger();
    QCOMPARE(m_pDoc->GetPathName(), name.toStdString());
    QVERIFY(DocumentBytes(*m_pDoc) == played);
    // Qt lists no such names: the folder is read by the system's own calls.
    std::vector<std::string> names;
    if (DIR* pDir = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* pEntry = ::readdir(pDir))
            if (const std::string entry = pEntry->d_name; entry != "." && entry != "..")
                names.push_back(entry);
        ::closedir(pDir);
    }
    // The temporary folder cannot remove what it cannot name.
    QCOMPARE(::unlink(name.constData()), 0);
    // Compared only after the file is removed, so a mismatch does not keep the folder from being
    // cleared of it. Exactly one name may be there: a copy under a garbled name would be a second.
    QCOMPARE(names, std::vector<std::string>{"bad\xff\xfe.kld"});
}

QTEST_MAIN(CDocumentFilesTest)
#include "documentfiles_test.moc"
