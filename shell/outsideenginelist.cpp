/*
 * Reads and writes the engine list in the settings store and decides which entries may be in it.
 * CheckOutsideEngine holds the rules, and loading puts stored entries through it too, so a list
 * read back obeys the same rules as one being edited. A load or a save opens its own
 * CUserSettings, and a save replaces the whole list.
 */
#include "outsideenginelist.h"

#include <QCoreApplication>

#include "usersettings.h"

namespace {

const QString LIST_GROUP = QStringLiteral("Outside Engines");
const QString NAME_KEY = QStringLiteral("Name");
const QString COMMAND_KEY = QStringLiteral("Command");
// More than anyone adds by hand; a bigger list in the store was not written by this program.
constexpr int MAX_ENGINES = 100;
constexpr std::size_t MAX_NAME = 40;
constexpr std::size_t MAX_COMMAND_LINE = 4096;

// A refusal in the window's language.
CResult Failure(const QString& strWhy) { return CResult::Failure(strWhy.toStdString()); }
CResult Failure(const char* pszWhy)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    return Failure(QCoreApplication::translate("COutsideEngines", pszWhy));
}

}  // namespace

CResult CheckOutsideEngine(const std::vector<COutsideEngineEntry>& engines,
                           const COutsideEngineEntry& entry, int nReplaced)
{
    const std::string& name = entry.m_strName;
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return Failure(QT_TRANSLATE_NOOP("COutsideEngines",
                                         "The engine needs a name, without spaces around it."));
    if (name.size() > MAX_NAME)
        return Failure(QCoreApplication::translate("COutsideEngines",
                                                   "The name is too long: at most %1 characters.")
                           .arg(MAX_NAME));
    // With nReplaced 2, entry 2 is passed over, so an edit may keep its name; -1 matches no index,
    // so a new name is compared with the whole list.
    for (std::size_t i = 0; i < engines.size(); ++i)
        if (static_cast<int>(i) != nReplaced && engines[i].m_strName == name)
            return Failure(QT_TRANSLATE_NOOP("COutsideEngines", "Another engine has that name."));
    if (entry.m_strCommandLine.size() > MAX_COMMAND_LINE)
        return Failure(QT_TRANSLATE_NOOP("COutsideEngines", "The command line is too long."));
    // Only whether the line splits matters here; the words are dropped.
    std::vector<std::string> words;
    std::string error;
    if (!SplitCommandLine(entry.m_strCommandLine, words, error))
        return CResult::Failure(error);
    return {};
}

std::vector<COutsideEngineEntry> LoadOutsideEngines()
{
    CUserSettings settings;
    std::vector<COutsideEngineEntry> engines;
    const int nCount = settings.beginReadArray(LIST_GROUP);
    for (int i = 0; i < std::min(nCount, MAX_ENGINES); ++i) {
        settings.setArrayIndex(i);
        const QVariant name = settings.value(NAME_KEY), command = settings.value(COMMAND_KEY);
        // A missing value has no type, and an INI value with a bare comma reads back as a string
        // list; neither is converted.
        if (name.typeId() != QMetaType::QString || command.typeId() != QMetaType::QString)
            continue;
        const COutsideEngineEntry entry{name.toString().toStdString(),
                                        command.toString().toStdString()};
        // Compared with those already taken, so of two entries with one name the first stays.
        if (CheckOutsideEngine(engines, entry, -1))
            engines.push_back(entry);
    }
    settings.endArray();
    return engines;
}

void SaveOutsideEngines(const std::vector<COutsideEngineEntry>& engines)
{
    CUserSettings settings;
    // Without this, going from three engines to one would leave the keys of the second and third
    // in the store.
    settings.remove(LIST_GROUP);
    settings.beginWriteArray(LIST_GROUP, static_cast<int>(engines.size()));
    for (std::size_t i = 0; i < engines.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(NAME_KEY, QString::fromStdString(engines[i].m_strName));
        settings.setValue(COMMAND_KEY, QString::fromStdString(engines[i].m_strCommandLine));
    }
    settings.endArray();
}
