#include "recentfilelist.h"

#include <QFileInfo>

#include "usersettings.h"

namespace {

const char* const LIST_GROUP = "Recent File List";
// The longest path the system accepts.
constexpr qsizetype MAX_PATH_LENGTH = 4096;

QString EntryKey(int nIndex)
{
    return QStringLiteral("File%1").arg(nIndex + 1);
}

} // namespace

CRecentFileList::CRecentFileList(int nSize) : m_nSize(nSize)
{
    CUserSettings settings;
    settings.beginGroup(LIST_GROUP);
    // The store may have been edited by hand: only text that could name a file counts, once.
    for (int i = 0; i < m_nSize; ++i) {
        const QVariant value = settings.value(EntryKey(i));
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString strPath = value.toString();
        if (!strPath.isEmpty() && strPath.size() <= MAX_PATH_LENGTH && !m_files.contains(strPath))
            m_files.append(strPath);
    }
}

void CRecentFileList::Add(const QString& strPath)
{
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    m_files.removeAll(strFull);
    m_files.prepend(strFull);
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
        if (i < m_files.size())
            settings.setValue(EntryKey(i), m_files[i]);
        else
            settings.remove(EntryKey(i));
    }
}
