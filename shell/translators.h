#pragma once

class QCoreApplication;

// Installs the translations of the window's texts for the system's languages: the program's own
// (embedded, German and French) and Qt's for its standard dialogs when they are installed. With
// none that fits, the texts stay in English.
void InstallTranslators(QCoreApplication& app);
