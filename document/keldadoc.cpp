#include "keldadoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/archive.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/settings.h"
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
    *m_pGame = loaded;
    return true;
}

namespace {

// No saved game comes near this size (it would hold some 1.5 million turns); reading stops there
// so that opening a huge file of another kind does not exhaust memory.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

// Reads the whole file. The C library reports a read error (a folder, say) as a return value,
// where the C++ streams would throw.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, std::string& error)
{
    std::FILE* pFile = std::fopen(path.c_str(), "rb");
    if (!pFile) {
        error = FormatText("Cannot open \"%s\": %s.", path.c_str(), std::strerror(errno));
        return false;
    }
    std::uint8_t buffer[4096];
    while (data.size() <= MAX_FILE_SIZE) {
        const std::size_t nRead = std::fread(buffer, 1, sizeof buffer, pFile);
        if (nRead == 0)
            break;
        data.insert(data.end(), buffer, buffer + nRead);
    }
    const bool bFailed = std::ferror(pFile) != 0;
    const int nError = errno;
    std::fclose(pFile);
    if (bFailed) {
        error = FormatText("Cannot read \"%s\": %s.", path.c_str(), std::strerror(nError));
        return false;
    }
    if (data.size() > MAX_FILE_SIZE) {
        error = FormatText("\"%s\" is not a Kelda game that can be loaded. It is larger than any "
                           "saved game (over %zu MiB).",
                           path.c_str(), MAX_FILE_SIZE >> 20);
        return false;
    }
    return true;
}

}  // namespace

bool CKeldaDoc::OnOpenDocument(const std::string& path, std::string& error)
{
    std::vector<std::uint8_t> data;
    if (!ReadWholeFile(path, data, error))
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
    const std::vector<std::uint8_t>& data = ar.Buffer();
    // Write beside the target and rename, so that a failed save never damages an existing file.
    const std::string partial = path + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (file)
            file.write(reinterpret_cast<const char*>(data.data()),
                       static_cast<std::streamsize>(data.size()));
        if (file)
            file.close();
        if (!file) {
            error = FormatText("Cannot save to \"%s\": %s.", path.c_str(), std::strerror(errno));
            std::remove(partial.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = FormatText("Cannot save to \"%s\": %s.", path.c_str(), ec.message().c_str());
        std::remove(partial.c_str());
        return false;
    }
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
