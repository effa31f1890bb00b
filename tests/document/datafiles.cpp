#include "datafiles.h"

#include <fstream>
#include <iterator>

#include "document/archive.h"
#include "document/keldadoc.h"
#include "engine/state.h"

std::string DataFilePath(const std::string& name)
{
    return std::string(KELDA_TEST_DATA) + "/" + name;
}

std::vector<std::uint8_t> ReadDataFile(const std::string& name)
{
    std::ifstream file(DataFilePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> SaveToBytes(CKeldaDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.Buffer();
}

std::vector<std::uint8_t> PositionBytes(const CState& state)
{
    CState copy(state);
    CArchive ar;
    copy.Serialize(ar);
    return ar.Buffer();
}

std::vector<std::uint8_t> PositionFile(const CState& state, CSettings settings)
{
    CArchive ar;
    settings.Serialize(ar);
    ar.Write(0);
    CState copy(state);
    copy.Serialize(ar);
    return ar.Buffer();
}

std::string LoadFromBytes(CKeldaDoc& doc, const std::vector<std::uint8_t>& data)
{
    CArchive ar(data);
    std::string error;
    if (!doc.Serialize(ar, &error) && error.empty())
        error = "refused without a message";
    return error;
}

bool SameInEveryField(const CMove& a, const CMove& b)
{
    return a == b && a.GetBunny() == b.GetBunny() && a.GetCandidate() == b.GetCandidate()
        && a.GetDrop() == b.GetDrop() && a.GetCaptures() == b.GetCaptures()
        && a.IsWinner() == b.IsWinner();
}
