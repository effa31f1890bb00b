#pragma once

#include <QSettings>

// Where the per-user settings live: the recent-file list, the window and the View options.
inline constexpr char SETTINGS_ORGANISATION[] = "Local AppWizard-Generated Applications";
inline constexpr char SETTINGS_APPLICATION[] = "Kelda";

// The per-user settings store; every reader and writer of the store goes through it. The store's
// file is used when it is missing or a regular file (also through a symbolic link) of at most
// MAX_SETTINGS_SIZE bytes. Anything else in its place (a pipe, a device, a folder, a huge file)
// is neither read nor written: the program runs with the defaults and says once on standard
// error why. Nor does the program itself make the file larger than that: changes that would are
// dropped when the object goes, the store is left as it was, and standard error says so once.
class CUserSettings : public QSettings
{
public:
    CUserSettings();
    ~CUserSettings() override;

    static constexpr qint64 MAX_SETTINGS_SIZE = qint64{1} << 20;
    // The store's file: the application's file in the user's configuration folder.
    static QString GetFileName();
};
