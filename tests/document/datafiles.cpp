/*
 * Moves saved games and positions between files, byte buffers and the document, so that tests can
 * compare them byte for byte. Saving and loading go through the same Serialize methods, and the
 * archive sets the direction: one made empty collects what is written, one made from bytes is
 * read. PositionFile puts together the layout of a game without turns from its parts: settings, a
 * turn count of 0, then the position.
 */
#include "datafiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/archive.h"
#include "document/keldadoc.h"
#include "document/settings.h"
#include "engine/state.h"
#include "tests/succeeded.h"

std::string DataFilePath(const std::string& name)
{
    return std::string(KELDA_TEST_DATA) + "/" + name;
}

std::vector<std::uint8_t> ReadDataFile(const std::string& name)
{
    return ReadBytes(DataFilePath(name));
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& data)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(file);
}

std::vector<std::uint8_t> SaveToBytes(CKeldaDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.Buffer();
}

std::vector<std::uint8_t> PositionBytes(const CState& state)
{
    // Serialize also loads, so it cannot be called on a const state; a copy is written instead.
    CState copy(state);
    CArchive ar;
    copy.Serialize(ar, MAX_WIDTH);
    return ar.Buffer();
}

std::vector<std::uint8_t> PositionFile(const CState& state)
{
    CSettings settings;
    CArchive ar;
    settings.Serialize(ar);
    ar.Write(0);
    CState copy(state);
    copy.Serialize(ar, settings.GetWidth());
    return ar.Buffer();
}

std::string LoadFromBytes(CKeldaDoc& doc, const std::vector<std::uint8_t>& data)
{
    CArchive ar(data);
    std::string error;
    // An empty string means success to the callers, so a refusal that gives no message gets one
    // here.
    if (!Succeeded(doc.Serialize(ar), error) && error.empty())
        error = "refused without a message";
    return error;
}

bool SameInEveryField(const CMove& a, const CMove& b)
{
    return a == b && a.GetBunny() == b.GetBunny() && a.GetCandidate() == b.GetCandidate() &&
           a.GetDrop() == b.GetDrop() && a.GetCaptures() == b.GetCaptures() &&
           a.IsWinner() == b.IsWinner();
}

CTempDir::CTempDir()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array. If it fails,
    // m_path stays empty and the destructor removes nothing.
    char szTemplate[] = "/tmp/kelda-test-XXXXXX";
    if (mkdtemp(szTemplate))
        m_path = szTemplate;
}

CTempDir::~CTempDir()
{
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}
