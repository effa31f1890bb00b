#include "archive.h"

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(std::span<const std::uint8_t> data) : m_bStoring(false), m_data(data) {}

void CArchive::Exchange(int& nValue)
{
    if (m_bStoring)
        Write(nValue);
    else
        nValue = Read();
}

void CArchive::Write(std::int32_t nValue)
{
    const auto u = static_cast<std::uint32_t>(nValue);
    for (int shift = 0; shift < 32; shift += 8)
        m_buffer.push_back(static_cast<std::uint8_t>(u >> shift));
}

std::int32_t CArchive::Read()
{
    if (Remaining() < 4) {
        m_nPos = m_data.size();
        m_bPastEnd = true;
        return 0;
    }
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(m_data[m_nPos + i]) << (8 * i);
    m_nPos += 4;
    return static_cast<std::int32_t>(u);
}
