#pragma once

#include <memory>
#include <string>

#include "engine/result.h"
#include "engine/seats.h"

class CArchive;
class CGame;

// The one document: it owns the game and its seats for the whole run and reads and writes ".kld"
// files.
class CKeldaDoc
{
public:
    CKeldaDoc();
    ~CKeldaDoc();
    CKeldaDoc(const CKeldaDoc&) = delete;
    CKeldaDoc& operator=(const CKeldaDoc&) = delete;

    CGame* GetGame() const { return m_pGame.get(); }
    // Who plays each seat. Loading a file replaces them with the file's (no outside engine stays).
    const CSeats& GetSeats() const { return m_Seats; }
    void SetSeats(const CSeats& seats) { m_Seats = seats; }

    // Storing writes the seats' styles and the game. Loading reads and checks the whole file first
    // and only then replaces the seats and the game; a failure changes nothing and says what is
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
    CSeats m_Seats;
    // The file's set-up value, kept to be saved again as it was loaded.
    int m_nSetup;
    std::string m_strPathName;
    bool m_bModified = false;
    std::string m_strSaveWarning;
};
