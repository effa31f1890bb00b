#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslators(QCoreApplication& app)
{
    const QLocale locale;
    auto* pOwn = new QTranslator(&app);
    if (!pOwn->load(locale, QStringLiteral("kelda"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
        delete pOwn;
        return;
    }
    QCoreApplication::installTranslator(pOwn);
    // Qt's own texts (the buttons of the file and print dialogs) follow the program's language.
    auto* pQt = new QTranslator(&app);
    if (pQt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(pQt);
    else
        delete pQt;
}
