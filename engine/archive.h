#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Where a loading archive takes its bytes from when they are not all in memory: a file, say,
// read a piece at a time as it is parsed.
class CByteSource
{
public:
    virtual ~CByteSource() = default;
    // Fills the whole buffer with the next bytes; false when they cannot be had.
    virtual bool Fill(std::span<std::uint8_t> buffer) = 0;
};

// Where a storing archive puts its bytes when they need not all be held in memory: a file, say,
// written a piece at a time as the game is stored.
class CByteSink
{
public:
    virtual ~CByteSink() = default;
    // Takes the next bytes; false when they cannot be kept.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

// A binary stream of 32-bit little-endian integers, either storing into a growing buffer or
// loading from bytes in memory or from a source; a storing archive may hand its bytes to a sink in
// pieces instead of keeping them. Reading past the end yields 0 and sets a flag
// instead of throwing.
class CArchive
{
public:
    // A storing archive that appends to its own buffer.
    CArchive();
    // A storing archive that passes its bytes to the sink in pieces of CHUNK_SIZE; Flush hands
    // over the rest.
    explicit CArchive(CByteSink& sink);
    // A loading archive over bytes that must outlive it.
    explicit CArchive(std::span<const std::uint8_t> data);
    // A loading archive over the nSize bytes a source gives, taken from it in pieces of at most
    // CHUNK_SIZE. A source that fails ends the data there.
    CArchive(CByteSource& source, std::size_t nSize);

    static constexpr std::size_t CHUNK_SIZE = 64 * 1024;

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }

    // Writes the value when storing, reads it when loading: one call serves both directions.
    void Exchange(int& nValue);
    void Write(std::int32_t nValue);
    std::int32_t Read();

    // Storing into a sink: passes on what is still held; false when the sink failed at any point.
    bool Flush();

    bool ReadPastEnd() const { return m_bPastEnd; }
    // The bytes a loading archive has still to read.
    std::size_t Remaining() const { return m_nRemaining; }
    const std::vector<std::uint8_t>& Buffer() const { return m_buffer; }

private:
    bool Refill();

    bool m_bStoring;
    bool m_bPastEnd = false;
    std::vector<std::uint8_t> m_buffer;
    // Loading: the bytes at hand (all of them, or the source's latest piece) and the place in
    // them, and how many bytes are left in all.
    std::span<const std::uint8_t> m_data;
    std::size_t m_nPos = 0;
    std::size_t m_nRemaining = 0;
    CByteSource* m_pSource = nullptr;
    CByteSink* m_pSink = nullptr;
    bool m_bSinkFailed = false;
    std::vector<std::uint8_t> m_chunk;
};
