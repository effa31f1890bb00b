#pragma once

// Where the per-user settings live: the recent-file list, the window and the View options.
inline constexpr char SETTINGS_ORGANISATION[] = "Local AppWizard-Generated Applications";
inline constexpr char SETTINGS_APPLICATION[] = "Kelda";
