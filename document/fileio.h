#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/archive.h"
#include "engine/result.h"

// Reading and writing of saved games, on the operating system's own calls. What fails gives a
// sentence that names the file and says what went wrong.

// A regular file of at most a given size, read from the start a piece at a time. Anything else
// (a folder, a pipe, a device) is refused without waiting for it, and so is a larger file,
// without reading it.
class CFileReader final : public CByteSource
{
public:
    CFileReader() = default;
    ~CFileReader() override;
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    CResult Open(const std::string& path, std::size_t nMaxSize);
    // The size the file had when it was opened.
    std::size_t GetSize() const { return m_nSize; }
    // Reads on, never past that size. A file that turns out shorter or longer than it was, or
    // that cannot be read, fails, and GetError says why.
    bool Fill(std::span<std::uint8_t> buffer) override;
    const std::string& GetError() const { return m_strError; }

private:
    int m_fd = -1;
    std::string m_strPath;
    std::size_t m_nSize = 0;
    std::size_t m_nRead = 0;
    std::string m_strError;
};

// Replaces the file's contents so that a failure at any point leaves the old file as it was: the
// bytes go to a new file in the same folder, reach the disk, and only then take the target's name.
// Where the file system allows, the new file has no name until then, so that a save that is
// killed leaves nothing behind; elsewhere it has a hidden name of its own meanwhile. A symbolic link is written through to the file it names; an existing file
// keeps its permissions, and a read-only one is refused. The bytes come from store, which hands
// them to the sink in as many pieces as it likes and returns the sink's verdict.
// Once the new file has the name the save has succeeded; when only the last step, making the
// rename itself durable, fails, warning says so (it is cleared otherwise).
CResult WriteFileSafely(const std::string& path, const std::function<bool(CByteSink&)>& store,
                        std::string& warning);
