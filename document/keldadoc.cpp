#include "keldadoc.h"

#include <filesystem>

#include "engine/archive.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/history.h"
#include "engine/settings.h"
#include "fileio.h"
#include "gamecheck.h"

CKeldaDoc::CKeldaDoc() : m_pGame(std::make_unique<CGame>()) {}

CKeldaDoc::~CKeldaDoc() = default;

bool CKeldaDoc::Serialize(CArchive& ar, std::string* pError)
{
    if (ar.IsStoring()) {
        g_Settings.Serialize(ar);
        m_pGame->Store(ar);
        return true;
    }

    auto fail = [pError](std::string text) {
        if (pError)
            *pError = std::move(text);
        return false;
    };
    const std::size_t nSize = ar.Remaining();
    CSettings settings;
    settings.Serialize(ar);
    const std::int32_t nMoves = ar.Read();
    if (std::string error = CheckFileLength(nSize, nMoves); !error.empty())
        return fail(error);
    if (std::string error = CheckSettings(settings); !error.empty())
        return fail(error);
    // Each turn is checked before it is kept, so that only turns that fit the history get there.
    // The game in play is not touched until the whole file has been read and found sound.
    CHistory history;
    history.reserve(static_cast<std::size_t>(nMoves));
    for (int i = 0; i < nMoves; ++i) {
        CMove move;
        move.Serialize(ar);
        if (ar.ReadPastEnd())
            break;
        if (std::string error = CheckMove(move, i + 1); !error.empty())
            return fail(error);
        history.push_back(move);
    }
    CState position;
    position.Serialize(ar);
    if (ar.ReadPastEnd())
        return fail("The file ends before the saved game does.");
    if (std::string error = CheckPosition(position); !error.empty())
        return fail(error);
    g_Settings = settings;
    m_pGame->Restore(std::move(history), position);
    return true;
}

namespace {

// No saved game comes near this size (it would hold some 1.5 million turns); reading stops there
// so that opening a huge file of another kind does not exhaust memory.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

}  // namespace

bool CKeldaDoc::OnOpenDocument(const std::string& path, std::string& error)
{
    // The file is parsed as it is read, so that its bytes are never all in memory at once.
    CFileReader file;
    if (!file.Open(path, MAX_FILE_SIZE, error))
        return false;
    CArchive ar(file, file.GetSize());
    std::string reason;
    if (!Serialize(ar, &reason)) {
        // A file that could not be read to its end says so rather than what its end lacks.
        error = !file.GetError().empty()
            ? file.GetError()
            : FormatText("\"%s\" is not a Kelda game that can be loaded. %s", path.c_str(),
                         reason.c_str());
        return false;
    }
    m_strPathName = path;
    m_bModified = false;
    return true;
}

bool CKeldaDoc::OnSaveDocument(const std::string& path, std::string& error)
{
    // The game goes to the file a piece at a time, so that a long history is never held twice.
    const auto store = [this](CByteSink& sink) {
        CArchive ar(sink);
        Serialize(ar);
        return ar.Flush();
    };
    if (!WriteFileSafely(path, store, error))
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
