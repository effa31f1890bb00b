#pragma once

#include <memory>
#include <string>

class CArchive;
class CGame;

// The one document: it owns the game for the whole run and reads and writes ".kld" files.
class CKeldaDoc
{
public:
    CKeldaDoc();
    ~CKeldaDoc();
    CKeldaDoc(const CKeldaDoc&) = delete;
    CKeldaDoc& operator=(const CKeldaDoc&) = delete;

    CGame* GetGame() const { return m_pGame.get(); }

    // Storing writes the settings and the game. Loading reads and checks the whole file first and
    // only then replaces the settings and the game; on failure nothing changes and pError (when
    // given) says what is wrong.
    bool Serialize(CArchive& ar, std::string* pError = nullptr);

    // Whole-file operations. They keep the document's path; on failure nothing changes.
    bool OnOpenDocument(const std::string& path, std::string& error);
    bool OnSaveDocument(const std::string& path, std::string& error);

    // A new untitled document; the game itself is left alone (New Game resets it).
    void OnNewDocument();

    const std::string& GetPathName() const { return m_strPathName; }
    // The file's name without folders, or "Untitled".
    std::string GetTitle() const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

private:
    std::unique_ptr<CGame> m_pGame;
    std::string m_strPathName;
    bool m_bModified = false;
};
