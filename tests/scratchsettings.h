#pragma once

#include <QFile>
#include <QSettings>
#include <QString>

// Points the per-user settings at a scratch folder, so that no test reads or writes the real
// user's recent-file list: the program's store through the configuration folder, and QSettings of
// the organisation and application, as tests read it, through its path. Call before anything
// touches QSettings.
inline void UseScratchSettings(const QString& strFolder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(strFolder));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, strFolder);
}
