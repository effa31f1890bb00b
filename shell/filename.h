#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// A file's name as the system knows it: bytes in the local 8-bit encoding, which need not be
// valid text in it. Names the user typed or chose come as text and are encoded; names the
// system gave (the command line, a stored list) keep their bytes, so that a file whose name is
// not valid text can still be opened and saved again under its own name.
class CFileName
{
public:
    CFileName() = default;
    // Text as the file dialogs and the tests give it.
    CFileName(const QString& strName) : m_name(QFile::encodeName(strName)) {}
    CFileName(const char* pszName) : CFileName(QString::fromUtf8(pszName)) {}
    explicit CFileName(const QByteArray& name) : m_name(name) {}
    explicit CFileName(const std::string& name) : m_name(QByteArray::fromStdString(name)) {}

    bool IsEmpty() const { return m_name.isEmpty(); }
    const QByteArray& GetBytes() const { return m_name; }
    std::string ToStdString() const { return m_name.toStdString(); }
    // The name for showing; a byte that is no text in the encoding shows as a replacement mark.
    QString ToText() const { return QFile::decodeName(m_name); }
    // True when the name is text in the local encoding, as every typed name is.
    bool IsText() const { return QFile::encodeName(ToText()) == m_name; }

    // The name from the root folder, relative names taken from the current folder.
    CFileName GetAbsolute() const;
    // The folder the file is in.
    CFileName GetFolder() const;

    bool operator==(const CFileName& other) const = default;

private:
    QByteArray m_name;
};
