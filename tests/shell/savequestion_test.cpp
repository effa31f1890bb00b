// No game lost unasked: turns played, taken back or played again mark the document modified, and
// Exit, New, Open and the recent files then ask whether to save it first.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "boardview/animation.h"
#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "play/gamecontroller.h"
#include "tests/seatstyles.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shelltest.h"

// Triggers the commands that replace or close the game and checks what becomes of the window, the
// modified flag and the document's bytes. The frame's save question is replaced by a callback that
// records the text and returns a fixed answer, so no box opens for it. A test plays a turn to get
// a modified document, sets the answer, and only then triggers the command. Each test has a new
// frame, cleared settings and an empty record of questions.
class CSaveQuestionTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void TurnsMarkTheDocumentModified();
    void QuestionBeforeTheGameIsReplaced_data();
    void QuestionBeforeTheGameIsReplaced();
    void SaveAnswerGoesOnOnlyWhenSaved_data();
    void SaveAnswerGoesOnOnlyWhenSaved();

private:
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }
    // The question answers with the button given and counts how often it was asked.
    void AnswerQuestion(QMessageBox::StandardButton answer);
    // The player to move plays one computer turn through the view; the next, a person, waits.
    void PlayOneTurn();

    QTemporaryDir m_dir;
    QStringList m_questions;
};

void CSaveQuestionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings get a path of their own below the folder, apart from the games that Path()
    // names.
    UseScratchSettings(m_dir.filePath("settings"));
}

void CSaveQuestionTest::init()
{
    // Cleared before the frame is shown, so that it does not start with anything the previous test
    // stored.
    QSettings(QSettings::UserScope, "Local AppWizard-Generated Applications", "Kelda").clear();
    QVERIFY(ShowFrame());
    m_pFrame->GetBoardView()->SetAnimSpeed(ANIM_NONE);
    m_questions.clear();
    // Cancel is the answer until a test sets another.
    AnswerQuestion(QMessageBox::Cancel);
}

void CSaveQuestionTest::cleanup() { CloseFrame(); }

void CSaveQuestionTest::AnswerQuestion(QMessageBox::StandardButton answer)
{
    // The answer is captured by value because the callback outlives this call. A later call
    // replaces the callback but keeps the questions recorded so far.
    m_pFrame->SetSaveQuestion([this, answer](const QString& strText) {
        m_questions << strText;
        return answer;
    });
}

void CSaveQuestionTest::PlayOneTurn()
{
    const CGame& game = *m_pDoc->GetGame();
    const int nTurns = game.GetNumMoves();
    const int p = game.GetCurrentPlayer();
    // Only the seat to move is the computer's: with Red to move, Red plays at random while Green
    // and Blue are persons, so play halts after one turn.
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        SetSeatStyle(*m_pDoc, q, q == p ? EStyle::Random : EStyle::You);
    m_pFrame->GetController()->PostScheduler();
    // The scheduler works from the event loop, which this wait keeps running until the turn is in
    // the history.
    QTRY_COMPARE(game.GetNumMoves(), nTurns + 1);
    // A person again, so that the seat does not play by itself when its turn comes round.
    SetSeatStyle(*m_pDoc, p, EStyle::You);
}

void CSaveQuestionTest::TurnsMarkTheDocumentModified()
{
    CGameController* pController = m_pFrame->GetController();
    QVERIFY(!m_pDoc->IsModified());
    PlayOneTurn();
    QVERIFY(m_pDoc->IsModified());

    QString strError;
    QVERIFY2(m_pFrame->SaveDocumentFile(Path("played.kld"), strError), qPrintable(strError));
    QVERIFY(!m_pDoc->IsModified());
    m_pFrame->GetCommand(ID_EDIT_UNDO)->trigger();
    QVERIFY(m_pDoc->IsModified());
    // Saved with the turn taken back, so that playing it again is a change of its own.
    QVERIFY(m_pFrame->SaveDocumentFile(Path("played.kld"), strError));
    m_pFrame->GetCommand(ID_EDIT_REDO)->trigger();
    QVERIFY(m_pDoc->IsModified());

    // Opening a game clears the flag; looking back and New Game leave it as it is, and New Game
    // asks nothing.
    QVERIFY(m_pFrame->OpenDocumentFile(Path("played.kld"), strError));
    QVERIFY(!m_pDoc->IsModified());
    pController->ReviewTurn(0);
    pController->EndReview();
    QVERIFY(!m_pDoc->IsModified());
    // The review was tried with the flag clear; a turn sets it again to show that New Game does
    // not clear it.
    PlayOneTurn();
    m_pFrame->GetCommand(ID_GAME_NEW)->trigger();
    QVERIFY(m_pDoc->IsModified());
    // This covers the whole test. OpenDocumentFile() was called above on a modified document, so
    // the question belongs to the commands and not to that function.
    QVERIFY(m_questions.isEmpty());
}

void CSaveQuestionTest::QuestionBeforeTheGameIsReplaced_data()
{
    QTest::addColumn<int>("nCommand");
    QTest::addColumn<bool>("bDiscard");
    // Two answers by four commands make eight rows.
    for (bool bDiscard : {false, true})
        for (int nCommand : {ID_APP_EXIT, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1})
            QTest::addRow("%s, %d", bDiscard ? "Discard" : "Cancel", nCommand)
                << nCommand << bDiscard;
}

void CSaveQuestionTest::QuestionBeforeTheGameIsReplaced()
{
    QFETCH(int, nCommand);
    QFETCH(bool, bDiscard);
    QString strError;
    // Saved before the turn is played: this names the document, makes it the first recent file and
    // leaves a game without turns on disk.
    QVERIFY(m_pFrame->SaveDocumentFile(Path("other.kld"), strError));
    PlayOneTurn();
    const std::vector<std::uint8_t> played = DocumentBytes(*m_pDoc);
    AnswerQuestion(bDiscard ? QMessageBox::Discard : QMessageBox::Cancel);
    // Open asks for the file after the question.
    bool bFileAsked = false;
    // Prepared before the trigger, since a modal dialog holds trigger() until it is answered.
    AnswerModal<QFileDialog>(m_pScope.get(), [&](QFileDialog* pDialog) {
        bFileAsked = true;
        ChooseFile(pDialog, Path("other.kld"));
    });

    m_pFrame->GetCommand(nCommand)->trigger();

    QCOMPARE(m_questions, QStringList{"Save changes to other.kld?"});
    // Of the eight rows, only Discard with Open gets as far as the file dialog.
    QCOMPARE(bFileAsked, bDiscard && nCommand == ID_FILE_OPEN);
    if (!bDiscard) {
        QVERIFY(m_pFrame->isVisible());
        QVERIFY(DocumentBytes(*m_pDoc) == played);
        QVERIFY(m_pDoc->IsModified());
        QCOMPARE(m_pFrame->windowTitle(), QString("other.kld - Kelda"));
        return;
    }
    QCOMPARE(m_pFrame->isVisible(), nCommand != ID_APP_EXIT);
    // Exit hides the window but replaces nothing, so the discarded game keeps its flag; the other
    // three commands bring in an unmodified one.
    QCOMPARE(m_pDoc->IsModified(), nCommand == ID_APP_EXIT);
    if (nCommand == ID_FILE_OPEN || nCommand == ID_FILE_MRU_FILE1)
        QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 0);
    if (nCommand == ID_FILE_NEW)
        QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
}

void CSaveQuestionTest::SaveAnswerGoesOnOnlyWhenSaved_data()
{
    QTest::addColumn<bool>("bSaveFails");
    QTest::newRow("save works") << false;
    QTest::newRow("save fails") << true;
}

void CSaveQuestionTest::SaveAnswerGoesOnOnlyWhenSaved()
{
    QFETCH(bool, bSaveFails);
    QString strError;
    QVERIFY(m_pFrame->SaveDocumentFile(Path("game.kld"), strError));
    PlayOneTurn();
    const std::vector<std::uint8_t> played = DocumentBytes(*m_pDoc);
    if (bSaveFails) {
        // A folder now stands where the file was.
        QVERIFY(QFile::remove(Path("game.kld")));
        // A folder of that name makes the save fail whatever the user's permissions are.
        QVERIFY(QDir(m_dir.path()).mkdir("game.kld"));
    }
    AnswerQuestion(QMessageBox::Save);
    QString strWarning;
    // This box comes only when the save fails. Otherwise strWarning stays empty, and the
    // comparison below holds for both rows.
    AnswerModal<QMessageBox>(m_pScope.get(), [&](QMessageBox* pBox) {
        strWarning = pBox->text();
        pBox->accept();
    });

    m_pFrame->GetCommand(ID_APP_EXIT)->trigger();

    // A failed save must not lead to a second question.
    QCOMPARE(m_questions.size(), 1);
    // Exit goes on only after a save that worked; otherwise the window stays, with the game still
    // marked modified.
    QCOMPARE(m_pFrame->isVisible(), bSaveFails);
    QCOMPARE(m_pDoc->IsModified(), bSaveFails);
    QCOMPARE(strWarning.contains("game.kld"), bSaveFails);
    QVERIFY(DocumentBytes(*m_pDoc) == played);
    if (!bSaveFails) {
        QFile file(Path("game.kld"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file has the size of the document with the turn played, so it is not the one saved
        // before that turn.
        QCOMPARE(file.size(), qint64(played.size()));
    }
}

QTEST_MAIN(CSaveQuestionTest)
#include "savequestion_test.moc"
