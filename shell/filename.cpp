#include "filename.h"

#include <QDir>
#include <QFileInfo>

CFileName CFileName::GetAbsolute() const
{
    // Text names the way Qt makes them absolute, with "." and ".." gone; others by the bytes.
    if (IsText())
        return CFileName(QFileInfo(ToText()).absoluteFilePath());
    if (m_name.startsWith('/'))
        return *this;
    return CFileName(QFile::encodeName(QDir::currentPath()) + "/" + m_name);
}

CFileName CFileName::GetFolder() const
{
    if (IsText())
        return CFileName(QFileInfo(ToText()).absolutePath());
    const qsizetype nSlash = m_name.lastIndexOf('/');
    return CFileName(nSlash <= 0 ? m_name.left(nSlash + 1) : m_name.left(nSlash));
}
