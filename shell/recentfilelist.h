#pragma once

#include <QList>

#include "filename.h"

// The most recently opened or saved games, newest first, kept in the per-user settings so that
// the list survives a restart. Every change is written at once. A name is stored as text, or as
// its bytes when it is not text in the local encoding.
class CRecentFileList
{
public:
    // Reads the list; it never holds more than nSize files.
    explicit CRecentFileList(int nSize);

    // Puts the file at the top, dropping an older entry for the same file and the oldest entry
    // beyond the size.
    void Add(const CFileName& path);
    void Remove(int nIndex);

    const QList<CFileName>& GetFiles() const { return m_files; }

private:
    void WriteList() const;

    int m_nSize;
    QList<CFileName> m_files;
};
