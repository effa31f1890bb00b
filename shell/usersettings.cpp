#include "usersettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// A name no file can have, because its folder is a device: QSettings on it reads nothing and
// every write fails without touching anything.
const char* const NO_FILE = "/dev/null/Kelda.conf";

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
    // Said once, however often the store is opened.
    const QByteArray message = "kelda: The settings in \"" + QFile::encodeName(strFile) +
                               "\" are not used: " + strWhy.toLocal8Bit() +
                               ". The defaults hold and nothing is stored.\n";
    static QList<QByteArray> s_told;
    if (!s_told.contains(message)) {
        std::fputs(message.constData(), stderr);
        s_told.append(message);
    }
    return QString::fromLatin1(NO_FILE);
}

}  // namespace

CUserSettings::CUserSettings() : QSettings(UsableFile(), QSettings::IniFormat) {}

QString CUserSettings::GetFileName()
{
    // Where QSettings puts a user's settings, also without a home folder of the usual kind.
    QString strFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (strFolder.isEmpty())
        strFolder = QDir::homePath() + "/.config";
    return strFolder + "/" + SETTINGS_ORGANISATION + "/" + SETTINGS_APPLICATION + ".conf";
}
