// The window's sentences in another language: the core's English sentences translated with their
// arguments in the translation's order, the game's announcements, and English left as it is.
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "document/keldadoc.h"
#include "engine/seats.h"
#include "engine/state.h"
#include "play/announcements.h"
#include "play/coremessages.h"

// Each translating test loads a compiled translation, installs it on the application, takes the
// text and removes the translator again, so the sentence must be built between those two calls.
// CoreText is given finished English sentences, arguments already filled in, while StateText makes
// its own from a position and seats. The English cases run with no translator installed and must
// get their input back unchanged.
class CTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void EnglishStaysAsItIs_data();
    void EnglishStaysAsItIs();
    void CoreSentencesInGerman_data();
    void CoreSentencesInGerman();
    void AFileRefusedInGerman();
    void AnnouncementsInFrench();
};

void CTranslationsTest::EnglishStaysAsItIs_data()
{
    QTest::addColumn<QString>("sentence");
    // One message inside another: the second sentence is the reason for the first and has its own
    // arguments, Green, 7, 0 and 4.
    QTest::newRow("nested") << "\"/tmp/a.kld\" is not a Kelda game that can be loaded. The style "
                               "of Green is 7; styles are 0 to 4.";
    QTest::newRow("system") << "Cannot open \"/tmp/b.kld\": No such file or directory.";
    QTest::newRow("unlisted") << "Something no table lists.";
}

void CTranslationsTest::EnglishStaysAsItIs()
{
    QFETCH(QString, sentence);
    QCOMPARE(CoreText(sentence.toStdString()), sentence);
}

void CTranslationsTest::CoreSentencesInGerman_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("german");
    // The player's name is translated too, Green to Grün, while the path and the numbers pass
    // through as they are.
    QTest::newRow("nested, with a player")
        << "\"/tmp/a.kld\" is not a Kelda game that can be loaded. The style of Green is 7; styles "
           "are 0 to 4."
        << "„/tmp/a.kld“ ist kein Kelda-Spiel, das sich laden lässt. Der Stil von Grün ist 7; Stile "
           "sind 0 bis 4.";
    // The argument moves to the front, and a "%1" in a file's name is no argument.
    QTest::newRow("reordered") << "Cannot read \"/tmp/%1.kld\": it is a folder, not a file."
                               << "„/tmp/%1.kld“ lässt sich nicht lesen: Es ist ein Ordner, keine "
                                  "Datei.";
    // Only the frame is translated; the system's own reason stays in English.
    QTest::newRow("system reason") << "Cannot open \"/x\": Permission denied."
                                   << "„/x“ lässt sich nicht öffnen: Permission denied.";
    QTest::newRow("engine") << "The engine did not answer gen_turn within 10000 ms."
                            << "Das Programm hat gen_turn nicht innerhalb von 10000 ms "
                               "beantwortet.";
    // A sentence without a translation falls back to its English text, not to an empty one.
    QTest::newRow("unlisted") << "Something no table lists."
                              << "Something no table lists.";
}

void CTranslationsTest::CoreSentencesInGerman()
{
    QFETCH(QString, sentence);
    QFETCH(QString, german);
    QTranslator translator;
    // The macro must be a string literal, since the compiler joins it to the file name.
    QVERIFY(translator.load(QStringLiteral(KELDA_TRANSLATIONS "/kelda_de.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString strText = CoreText(sentence.toStdString());
    // Removed before the comparison, because a failing QCOMPARE returns from the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(strText, german);
}

void CTranslationsTest::AFileRefusedInGerman()
{
    // What the document really says of a folder it is asked to open.
    QTemporaryDir folder;
    CKeldaDoc doc;
    const CResult result = doc.OnOpenDocument(folder.path().toStdString());
    QVERIFY(!result);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KELDA_TRANSLATIONS "/kelda_de.qm")));
    QCoreApplication::installTranslator(&translator);
    // The error was made in English before the translator was installed, so the translation
    // happens here.
    const QString strText = CoreText(result.GetError());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(strText, QStringLiteral("„%1“ lässt sich nicht lesen: Es ist ein Ordner, keine Datei.")
                          .arg(folder.path()));
}

void CTranslationsTest::AnnouncementsInFrench()
{
    CState state;
    state.SetUp();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KELDA_TRANSLATIONS "/kelda_fr.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString strText = QString::fromStdString(StateText(state, CSeats()));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(strText, QStringLiteral("À Rouge de jouer."));
    // The same call now gives English, so no French text is kept from the call before.
    QCOMPARE(QString::fromStdString(StateText(state, CSeats())), QStringLiteral("Red to play."));
}

// The guiless main still creates the QCoreApplication that translators are installed on, but needs
// no display.
QTEST_GUILESS_MAIN(CTranslationsTest)
#include "translations_test.moc"
