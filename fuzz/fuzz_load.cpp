// Fuzz target for the saved-game loader. Whatever the bytes, loading must either refuse them with
// a message and change nothing, or accept them; an accepted file must save back to the same bytes,
// and the computer players must be able to move from the loaded position. The bytes are loaded
// twice: from memory, and as a file opened the way the programs open one, read a piece at a time
// by the file reader; both ways give the same verdict.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "document/keldadoc.h"
#include "engine/archive.h"
#include "engine/game.h"
#include "engine/seats.h"

namespace {

std::vector<std::uint8_t> Save(CKeldaDoc& doc)
{
    CArchive ar;
    static_cast<void>(doc.Serialize(ar));
    return ar.Buffer();
}

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

// The bytes as a file of their own, in memory, with a name to open it by.
class CMemoryFile
{
public:
    explicit CMemoryFile(std::span<const std::uint8_t> data)
        : m_fd(::memfd_create("fuzz-input.kld", MFD_CLOEXEC))
    {
        Require(m_fd >= 0);
        for (std::size_t nDone = 0; nDone < data.size();) {
            const ssize_t nWritten = ::write(m_fd, data.data() + nDone, data.size() - nDone);
            Require(nWritten > 0);
            nDone += static_cast<std::size_t>(nWritten);
        }
    }
    ~CMemoryFile() { ::close(m_fd); }
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    std::string GetPath() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
};

// Loads through the document's own file opening; true when the game was taken.
bool LoadFile(CKeldaDoc& doc, std::span<const std::uint8_t> data,
              const std::vector<std::uint8_t>& before)
{
    const CMemoryFile file(data);
    if (const CResult result = doc.OnOpenDocument(file.GetPath()); !result) {
        Require(!result.GetError().empty());
        Require(Save(doc) == before && doc.GetSeats() == CSeats());
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    CKeldaDoc doc;
    const std::vector<std::uint8_t> before = Save(doc);
    const std::span<const std::uint8_t> data(pData, nSize);

    CArchive ar(data);
    const CResult result = doc.Serialize(ar);
    if (!result) {
        Require(!result.GetError().empty());
        Require(Save(doc) == before && doc.GetSeats() == CSeats());
    }
    const std::vector<std::uint8_t> fromMemory = Save(doc);
    CKeldaDoc fileDoc;
    Require(LoadFile(fileDoc, data, before) == result.IsOk());
    if (!result)
        return 0;
    Require(Save(fileDoc) == fromMemory);
    Require(fromMemory.size() == nSize &&
            std::equal(fromMemory.begin(), fromMemory.end(), data.begin()));

    // A few turns from the loaded position, as a computer seat would play them.
    CGame& game = *fileDoc.GetGame();
    game.GetRandom().Seed(1);
    CState state = game.GetState();
    state.GenerateMoves(state.GetCurrentPlayer(), false);
    for (int i = 0; i < 3; ++i) {
        CMove move;
        const int nPlayer = game.GetCurrentPlayer();
        game.ComputerTurn(nPlayer, fileDoc.GetSeats().GetStyle(nPlayer), move);
    }
    return 0;
}
