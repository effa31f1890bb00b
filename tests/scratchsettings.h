#pragma once

#include <QSettings>
#include <QString>

// Points the per-user settings at a scratch folder, so that no test reads or writes the real
// user's recent-file list. Call before anything touches QSettings.
inline void UseScratchSettings(const QString& strFolder)
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, strFolder);
}
