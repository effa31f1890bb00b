#pragma once

#include <memory>
#include <string>

#include "engine/result.h"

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
    // only then replaces the settings and the game; a failure changes nothing and says what is
    // wrong.
    CResult Serialize(CArchive& ar);

    // Whole-file operations. They keep the document's path; a failure changes nothing.
    CResult OnOpenDocument(const std::string& path);
    CResult OnSaveDocument(const std::string& path);
    // After a save that succeeded: what the user should still know of it (that the folder could
    // not be synced), or empty.
    const std::string& GetSaveWarning() const { return m_strSaveWarning; }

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
    std::string m_strSaveWarning;
};
