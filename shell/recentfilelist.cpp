/*
 * Keeps a list of file names in step with numbered keys in the user settings. The constructor
 * reads the keys, closing up over entries it rejects; Add and Remove change the list in memory and
 * then have WriteList write all the slots again.
 */
#include "recentfilelist.h"

#include "usersettings.h"

namespace {

const char* const LIST_GROUP = "Recent File List";
// The longest path the system accepts.
constexpr qsizetype MAX_PATH_LENGTH = 4096;

QString EntryKey(int nIndex) { return QStringLiteral("File%1").arg(nIndex + 1); }

}  // namespace

CRecentFileList::CRecentFileList(int nSize) : m_nSize(nSize)
{
    CUserSettings settings;
    settings.beginGroup(LIST_GROUP);
    // The store may have been edited by hand: only text or bytes that could name a file count,
    // once.
    for (int i = 0; i < m_nSize; ++i) {
        const QVariant value = settings.value(EntryKey(i));
        CFileName path;
        // The stored type tells which of WriteList's two forms this is; a missing key matches
        // neither.
        if (value.typeId() == QMetaType::QString)
            path = CFileName(value.toString());
        else if (value.typeId() == QMetaType::QByteArray)
            path = CFileName(value.toByteArray());
        if (!path.IsEmpty() && path.GetBytes().size() <= MAX_PATH_LENGTH && !m_files.contains(path))
            m_files.append(path);
    }
}

void CRecentFileList::Add(const CFileName& path)
{
    // Made absolute before the comparison, so that a relative and a full path to one file do not
    // make two entries.
    const CFileName full = path.GetAbsolute();
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_files.size())
        return;
    m_files.removeAt(nIndex);
    WriteList();
}

void CRecentFileList::WriteList() const
{
    CUserSettings settings;
    settings.beginGroup(LIST_GROUP);
    for (int i = 0; i < m_nSize; ++i) {
        // Slots past the end are cleared, or a removed file would return at the next start: going
        // from three files to two removes File3.
        if (i >= m_files.size())
            settings.remove(EntryKey(i));
        else if (m_files[i].IsText())
            settings.setValue(EntryKey(i), m_files[i].ToText());
        else
            settings.setValue(EntryKey(i), m_files[i].GetBytes());
    }
}
