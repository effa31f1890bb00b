#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/settings.h"

class CKeldaDoc;
class CMove;
class CState;

// Helpers shared by the core tests: the recorded games of tests/data and byte images of games.

// The bytes of a file in tests/data; empty when it cannot be read.
std::vector<std::uint8_t> ReadDataFile(const std::string& name);
std::string DataFilePath(const std::string& name);

// What saving the document would write: the settings, the history and the position.
std::vector<std::uint8_t> SaveToBytes(CKeldaDoc& doc);
// The stored form of a position alone.
std::vector<std::uint8_t> PositionBytes(const CState& state);
// A saved game without turns that holds this position.
std::vector<std::uint8_t> PositionFile(const CState& state, CSettings settings = CSettings());
// Loads bytes into the document; returns the loader's message, empty on success.
std::string LoadFromBytes(CKeldaDoc& doc, const std::vector<std::uint8_t>& data);

// Turn records compare equal on mover, start and landing cell only; this compares all eight fields.
bool SameInEveryField(const CMove& a, const CMove& b);
