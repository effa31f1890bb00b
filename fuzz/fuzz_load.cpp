// Fuzz target for the saved-game loader. Whatever the bytes, loading must either refuse them with
// a message and change nothing, or accept them; an accepted file must save back to the same bytes,
// and the computer players must be able to move from the loaded position.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "document/keldadoc.h"
#include "engine/settings.h"
#include "engine/game.h"

namespace {

std::vector<std::uint8_t> Save(CKeldaDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.Buffer();
}

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    g_Settings = CSettings();
    CKeldaDoc doc;
    std::srand(1);
    const std::vector<std::uint8_t> before = Save(doc);
    const std::span<const std::uint8_t> data(pData, nSize);

    CArchive ar(data);
    if (const CResult result = doc.Serialize(ar); !result) {
        Require(!result.GetError().empty());
        Require(Save(doc) == before && g_Settings == CSettings());
        return 0;
    }
    const std::vector<std::uint8_t> saved = Save(doc);
    Require(saved.size() == nSize && std::equal(saved.begin(), saved.end(), data.begin()));

    // A few turns from the loaded position, as a computer seat would play them.
    CGame& game = *doc.GetGame();
    CState state = game.GetState();
    state.GenerateMoves(state.GetCurrentPlayer(), false);
    for (int i = 0; i < 3; ++i) {
        CMove move;
        game.ComputerTurn(game.GetCurrentPlayer(), move);
    }
    return 0;
}
