#include "keldadoc.h"

#include <filesystem>

#include "engine/archive.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/history.h"
#include "engine/state.h"
#include "fileio.h"
#include "savedgame.h"
#include "settings.h"

CKeldaDoc::CKeldaDoc() : m_pGame(std::make_unique<CGame>()), m_nSetup(CSettings::DEFAULT_SETUP) {}

CKeldaDoc::~CKeldaDoc() = default;

CResult CKeldaDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreGame(ar, CSettings(m_Seats, m_nSetup), *m_pGame);
        return {};
    }
    CSettings settings;
    CHistory history;
    CState position;
    if (CResult result = LoadGame(ar, settings, history, position); !result)
        return result;
    m_Seats = settings.GetSeats();
    m_nSetup = settings.GetSetup();
    m_pGame->Restore(std::move(history), position);
    return {};
}

namespace {

// No saved game comes near this size (it would hold some 1.5 million turns); reading stops there
// so that opening a huge file of another kind does not exhaust memory.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

}  // namespace

CResult CKeldaDoc::OnOpenDocument(const std::string& path)
{
    // The file is parsed as it is read, so that its bytes are never all in memory at once.
    CFileReader file;
    if (CResult result = file.Open(path, MAX_FILE_SIZE); !result)
        return result;
    CArchive ar(file, file.GetSize());
    if (CResult result = Serialize(ar); !result) {
        // A file that could not be read to its end says so rather than what its end lacks.
        if (!file.GetError().empty())
            return CResult::Failure(file.GetError());
        return FormatFailure("\"%s\" is not a Kelda game that can be loaded. %s", path.c_str(),
                             result.GetError().c_str());
    }
    m_strPathName = path;
    m_bModified = false;
    return {};
}

CResult CKeldaDoc::OnSaveDocument(const std::string& path)
{
    // The game goes to the file a piece at a time, so that a long history is never held twice.
    const auto store = [this](CByteSink& sink) {
        CArchive ar(sink);
        static_cast<void>(Serialize(ar));
        return ar.Flush();
    };
    if (CResult result = WriteFileSafely(path, store, m_strSaveWarning); !result)
        return result;
    m_strPathName = path;
    m_bModified = false;
    return {};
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
