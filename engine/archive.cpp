#include "archive.h"

#include <algorithm>

// Values never straddle two pieces: every piece but the last is a whole number of them.
static_assert(CArchive::CHUNK_SIZE % 4 == 0);

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(CByteSink& sink) : m_bStoring(true), m_pSink(&sink)
{
    m_buffer.reserve(CHUNK_SIZE);
}

CArchive::CArchive(std::span<const std::uint8_t> data)
    : m_bStoring(false),
      m_data(data),
      m_nRemaining(data.size())
{
}

CArchive::CArchive(CByteSource& source, std::size_t nSize)
    : m_bStoring(false),
      m_nRemaining(nSize),
      m_pSource(&source)
{
}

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
    if (m_pSink && m_buffer.size() >= CHUNK_SIZE)
        Flush();
}

bool CArchive::Flush()
{
    if (m_pSink && !m_buffer.empty()) {
        // After a failure the rest goes nowhere; the caller learns of it from the result.
        if (!m_bSinkFailed && !m_pSink->Write(m_buffer))
            m_bSinkFailed = true;
        m_buffer.clear();
    }
    return !m_bSinkFailed;
}

std::int32_t CArchive::Read()
{
    if (m_nRemaining < 4 || (m_nPos == m_data.size() && !Refill())) {
        m_nRemaining = 0;
        m_bPastEnd = true;
        return 0;
    }
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(m_data[m_nPos + i]) << (8 * i);
    m_nPos += 4;
    m_nRemaining -= 4;
    return static_cast<std::int32_t>(u);
}

// Takes the next piece from the source, once the one at hand is used up.
bool CArchive::Refill()
{
    if (!m_pSource)
        return false;
    m_chunk.resize(std::min(CHUNK_SIZE, m_nRemaining));
    if (!m_pSource->Fill(m_chunk))
        return false;
    m_data = m_chunk;
    m_nPos = 0;
    return true;
}
