#include "keldadoc.h"

#include <filesystem>
#include <vector>

#include "engine/archive.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/settings.h"
#include "fileio.h"
#include "gamecheck.h"

CKeldaDoc::CKeldaDoc() : m_pGame(std::make_unique<CGame>()) {}

CKeldaDoc::~CKeldaDoc() = default;

bool CKeldaDoc::Serialize(CArchive& ar, std::string* pError)
{
    if (ar.IsStoring()) {
        g_Settings.Serialize(ar);
        m_pGame->Serialize(ar);
        return true;
    }

    auto fail = [pError](std::string text) {
        if (pError)
            *pError = std::move(text);
        return false;
    };
    if (std::string error = CheckFileLength(ar.Data()); !error.empty())
        return fail(error);
    CSettings settings;
    settings.Serialize(ar);
    if (std::string error = CheckSettings(settings); !error.empty())
        return fail(error);
    // The copy takes the loaded turns and position; the game in play is not touched until the
    // whole file has been read and found sound.
    CGame loaded(*m_pGame);
    loaded.Serialize(ar);
    if (ar.ReadPastEnd())
        return fail("The file ends before the saved game does.");
    if (std::string error = CheckGame(loaded); !error.empty())
        return fail(error);
    g_Settings = settings;
    *m_pGame = std::move(loaded);
    return true;
}

namespace {

// No saved game comes near this size (it would hold some 1.5 million turns); reading stops there
// so that opening a huge file of another kind does not exhaust memory.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

}  // namespace

bool CKeldaDoc::OnOpenDocument(const std::string& path, std::string& error)
{
    std::vector<std::uint8_t> data;
    if (!ReadRegularFile(path, MAX_FILE_SIZE, data, error))
        return false;
    CArchive ar(data);
    std::string reason;
    if (!Serialize(ar, &reason)) {
        error = FormatText("\"%s\" is not a Kelda game that can be loaded. %s", path.c_str(),
                           reason.c_str());
        return false;
    }
    m_strPathName = path;
    m_bModified = false;
    return true;
}

bool CKeldaDoc::OnSaveDocument(const std::string& path, std::string& error)
{
    CArchive ar;
    Serialize(ar);
    if (!WriteFileSafely(path, ar.Buffer(), error))
        return false;
    m_strPathName = path;
    m_bModified = false;
    return true;
}

void CKeldaDoc::OnNewDocument()
{
    m_strPathName.clear();
    m_bModified = false;
}

std::string CKeldaDoc::GetTitle() const
{
    if (m_strPathName.empty())
        return "Untitled";
    return std::filesystem::path(m_strPathName).filename().string();
}
