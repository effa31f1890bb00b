#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CKeldaDoc;
class CMove;
class CState;

// Helpers shared by the core tests: the recorded games of tests/data and byte images of games.

// The bytes of a file in tests/data; empty when it cannot be read.
std::vector<std::uint8_t> ReadDataFile(const std::string& name);
std::string DataFilePath(const std::string& name);
// Any file, by its path.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& data);

// What saving the document would write: the settings, the history and the position.
std::vector<std::uint8_t> SaveToBytes(CKeldaDoc& doc);
// The stored form of a position alone.
std::vector<std::uint8_t> PositionBytes(const CState& state);
// A saved game without turns that holds this position.
std::vector<std::uint8_t> PositionFile(const CState& state);
// Loads bytes into the document; returns the loader's message, empty on success.
std::string LoadFromBytes(CKeldaDoc& doc, const std::vector<std::uint8_t>& data);

// Turn records compare equal on mover, start and landing cell only; this compares all eight fields.
bool SameInEveryField(const CMove& a, const CMove& b);

// A fresh folder under /tmp for the files a test writes, removed with everything in it.
class CTempDir
{
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};
