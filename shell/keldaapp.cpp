#include "keldaapp.h"

#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>

#include "appicon.h"
#include "document/keldadoc.h"
#include "kelda/version.h"
#include "mainframe.h"
#include "translators.h"
#include "usersettings.h"

CKeldaApp::CKeldaApp(int& argc, char** argv)
    : QApplication(argc, argv),
      m_pDoc(std::make_unique<CKeldaDoc>()),
      m_args(argv + 1, argv + argc)
{
    setOrganizationName(QString::fromUtf8(SETTINGS_ORGANISATION));
    setApplicationName(QString::fromUtf8(SETTINGS_APPLICATION));
    setApplicationVersion(QStringLiteral(KELDA_VERSION));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("io.github.kelda.Kelda"));
    setWindowIcon(KeldaIcon());
    InstallTranslators(*this);
}

CKeldaApp::~CKeldaApp() = default;

bool CKeldaApp::InitInstance()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Kelda, a board game for three players on a hexagonal board."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), tr("A saved game (.kld) to open."),
                                 QStringLiteral("[FILE]"));
    // --help, --version and unknown options end the program here, as usual.
    parser.process(*this);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("kelda: only one saved game can be opened at a time.\n", stderr);
        return false;
    }

    QString strError;
    if (ProcessShellCommand(FileArgument(files.value(0)), strError))
        return true;
    std::fprintf(stderr, "kelda: %s\n", qPrintable(strError));
    // Without a screen nobody could see or close the box, and the program would wait for ever.
    if (HasVisibleScreen())
        QMessageBox::warning(nullptr, QStringLiteral("Kelda"), strError);
    return false;
}

bool CKeldaApp::HasVisibleScreen()
{
    const QString strPlatform = QGuiApplication::platformName();
    return strPlatform != QLatin1String("offscreen") && strPlatform != QLatin1String("minimal");
}

CFileName CKeldaApp::FileArgument(const QString& strFile) const
{
    // The arguments as text lose the bytes of a name that is no text in the local encoding;
    // the command line itself still has them.
    for (const QByteArray& arg : m_args)
        if (!strFile.isEmpty() && QFile::decodeName(arg) == strFile)
            return CFileName(arg);
    return CFileName(strFile);
}

bool CKeldaApp::ProcessShellCommand(const CFileName& path, QString& strError)
{
    auto pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    if (path.IsEmpty())
        pFrame->NewDocument();
    else if (!pFrame->OpenDocumentFile(path, strError))
        return false;
    m_pMainFrame = std::move(pFrame);
    m_pMainFrame->show();
    return true;
}

void CKeldaApp::SetStatusText(const char* pszText)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pFrame = qobject_cast<CMainFrame*>(pWidget)) {
            pFrame->SetStatusText(QString::fromUtf8(pszText));
            return;
        }
}
