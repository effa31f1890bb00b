#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A binary stream of 32-bit little-endian integers, either storing into a growing buffer or
// loading from a fixed one. Reading past the end yields 0 and sets a flag instead of throwing.
class CArchive
{
public:
    // A storing archive that appends to its own buffer.
    CArchive();
    // A loading archive over bytes that must outlive it.
    explicit CArchive(std::span<const std::uint8_t> data);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }

    // Writes the value when storing, reads it when loading: one call serves both directions.
    void Exchange(int& nValue);
    void Write(std::int32_t nValue);
    std::int32_t Read();

    bool ReadPastEnd() const { return m_bPastEnd; }
    // Marks the data as unusable, as if it had ended early.
    void SetPastEnd() { m_bPastEnd = true; }
    std::size_t Remaining() const { return m_data.size() - m_nPos; }
    const std::vector<std::uint8_t>& Buffer() const { return m_buffer; }
    // The bytes a loading archive reads from.
    std::span<const std::uint8_t> Data() const { return m_data; }

private:
    bool m_bStoring;
    bool m_bPastEnd = false;
    std::vector<std::uint8_t> m_buffer;
    std::span<const std::uint8_t> m_data;
    std::size_t m_nPos = 0;
};
