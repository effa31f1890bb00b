#pragma once

#include <QStringList>

// The most recently opened or saved games, newest first, kept in the per-user settings so that
// the list survives a restart. Every change is written at once.
class CRecentFileList
{
public:
    // Reads the list; it never holds more than nSize files.
    explicit CRecentFileList(int nSize);

    // Puts the file at the top, dropping an older entry for the same file and the oldest entry
    // beyond the size.
    void Add(const QString& strPath);
    void Remove(int nIndex);

    const QStringList& GetFiles() const { return m_files; }

private:
    void WriteList() const;

    int m_nSize;
    QStringList m_files;
};
