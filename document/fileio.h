#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whole-file reading and writing for saved games, on the operating system's own calls. Both
// return false with a sentence in error that names the file and says what went wrong.

// Reads a regular file of at most nMaxSize bytes. Anything else (a folder, a pipe, a device) is
// refused without waiting for it, and so is a larger file, without reading it whole.
bool ReadRegularFile(const std::string& path, std::size_t nMaxSize, std::vector<std::uint8_t>& data,
                     std::string& error);

// Replaces the file's contents so that a failure at any point leaves the old file as it was: the
// bytes go to a new file of a unique name in the same folder, reach the disk, and only then take
// the target's name. A symbolic link is written through to the file it names; an existing file
// keeps its permissions, and a read-only one is refused.
bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data, std::string& error);
