#include "usersettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "document/fileio.h"

namespace {

// A name no file can have, because its folder is a device: QSettings on it reads nothing and
// every write fails without touching anything.
const char* const NO_FILE = "/dev/null/Kelda.conf";

// Writes the message on standard error once, however often it comes.
void TellOnce(const QByteArray& message)
{
    static QList<QByteArray> s_told;
    if (!s_told.contains(message)) {
        std::fputs(message.constData(), stderr);
        s_told.append(message);
    }
}

// Empty when the file may be used, else why not.
QString CheckStore(const QString& strFile)
{
    struct stat st;
    if (::stat(QFile::encodeName(strFile).constData(), &st) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder, not a file")
                                   : QStringLiteral("it is a device or pipe, not a file");
    if (st.st_size > CUserSettings::MAX_SETTINGS_SIZE)
        return QStringLiteral("it is larger than %1 MiB")
            .arg(CUserSettings::MAX_SETTINGS_SIZE >> 20);
    return QString();
}

// The file to open: the store's own, or none when it must be left alone.
QString UsableFile()
{
    const QString strFile = CUserSettings::GetFileName();
    const QString strWhy = CheckStore(strFile);
    if (strWhy.isEmpty())
        return strFile;
    TellOnce("kelda: The settings in \"" + QFile::encodeName(strFile) + "\" are not used: " +
             strWhy.toLocal8Bit() + ". The defaults hold and nothing is stored.\n");
    return QString::fromLatin1(NO_FILE);
}

// The store's bytes, when it is missing (none) or a file the next start would read.
bool ReadStore(const std::string& path, std::vector<std::uint8_t>& bytes, bool& bMissing)
{
    struct stat st;
    bMissing = ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (bMissing)
        return true;
    CFileReader reader;
    if (!reader.Open(path, CUserSettings::MAX_SETTINGS_SIZE))
        return false;
    bytes.resize(reader.GetSize());
    return bytes.empty() || reader.Fill(bytes);
}

}  // namespace

CUserSettings::CUserSettings() : QSettings(UsableFile(), QSettings::IniFormat) {}

CUserSettings::~CUserSettings()
{
    if (fileName() == QLatin1String(NO_FILE))
        return;
    // The store as it was, put back when what this object changed would make it larger than a
    // start reads: the changes are lost, but not every other setting.
    const std::string path = QFile::encodeName(fileName()).toStdString();
    std::vector<std::uint8_t> before;
    bool bMissing = false;
    const bool bRead = ReadStore(path, before, bMissing);
    sync();
    struct stat st;
    if (!bRead || ::stat(path.c_str(), &st) != 0 || st.st_size <= MAX_SETTINGS_SIZE)
        return;
    std::string warning;
    if (bMissing)
        ::unlink(path.c_str());
    else
        WriteFileSafely(
            path, [&before](CByteSink& sink) { return sink.Write(before); }, warning);
    TellOnce("kelda: The settings were not stored: \"" + QFile::encodeName(fileName()) +
             "\" would grow past " + QByteArray::number(MAX_SETTINGS_SIZE >> 20) +
             " MiB, and the next start would not read it.\n");
}

QString CUserSettings::GetFileName()
{
    // Where QSettings puts a user's settings, also without a home folder of the usual kind.
    QString strFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (strFolder.isEmpty())
        strFolder = QDir::homePath() + "/.config";
    return strFolder + "/" + SETTINGS_ORGANISATION + "/" + SETTINGS_APPLICATION + ".conf";
}
