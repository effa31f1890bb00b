// The archive over a source read in pieces and into a sink written in pieces: the same bytes as
// in memory, never a piece larger than the chunk, and a source or sink that fails says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/archive.h"

namespace {

// Serves bytes from memory and remembers the pieces asked for; fails once nFailAt bytes are gone.
class CPieceSource : public CByteSource
{
public:
    CPieceSource(const std::vector<std::uint8_t>& data, std::size_t nFailAt = SIZE_MAX)
        : m_data(data),
          m_nFailAt(nFailAt)
    {
    }

    bool Fill(std::span<std::uint8_t> buffer) override
    {
        m_pieces.push_back(buffer.size());
        if (m_nPos + buffer.size() > std::min(m_data.size(), m_nFailAt))
            return false;
        std::copy_n(m_data.begin() + static_cast<long>(m_nPos), buffer.size(), buffer.begin());
        m_nPos += buffer.size();
        return true;
    }

    std::vector<std::size_t> m_pieces;

private:
    const std::vector<std::uint8_t>& m_data;
    std::size_t m_nFailAt;
    std::size_t m_nPos = 0;
};

void WriteValues(CArchive& ar, std::size_t nValues)
{
    for (std::size_t i = 0; i < nValues; ++i)
        ar.Write(static_cast<std::int32_t>(i * 2654435761u));
}

// Values 0, 1, 2, ... and then a few stray bytes, over more than two chunks.
std::vector<std::uint8_t> Values(std::size_t nValues, std::size_t nTail)
{
    CArchive ar;
    WriteValues(ar, nValues);
    std::vector<std::uint8_t> data = ar.Buffer();
    data.resize(data.size() + nTail, 0xab);
    return data;
}

TEST(Archive, SourceGivesTheSameValuesInChunks)
{
    const std::size_t nValues = 2 * CArchive::CHUNK_SIZE / 4 + 5;
    for (std::size_t nTail : {0u, 3u}) {
        SCOPED_TRACE(nTail);
        const std::vector<std::uint8_t> data = Values(nValues, nTail);
        CPieceSource source(data);
        CArchive pieces(source, data.size());
        CArchive whole(data);
        for (std::size_t i = 0; i <= nValues; ++i) {
            ASSERT_EQ(pieces.Remaining(), whole.Remaining()) << i;
            ASSERT_EQ(pieces.Read(), whole.Read()) << i;
        }
        EXPECT_TRUE(pieces.ReadPastEnd() && whole.ReadPastEnd());
        const std::vector<std::size_t> expected = {CArchive::CHUNK_SIZE, CArchive::CHUNK_SIZE,
                                                   20 + nTail};
        EXPECT_EQ(source.m_pieces, expected);
    }
}

TEST(Archive, FailingSourceEndsTheData)
{
    const std::vector<std::uint8_t> data = Values(CArchive::CHUNK_SIZE / 4 + 2, 0);
    CPieceSource source(data, CArchive::CHUNK_SIZE + 4);
    CArchive ar(source, data.size());
    for (std::size_t i = 0; i < CArchive::CHUNK_SIZE / 4; ++i)
        ar.Read();
    EXPECT_FALSE(ar.ReadPastEnd());
    EXPECT_EQ(ar.Read(), 0);
    EXPECT_TRUE(ar.ReadPastEnd());
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(ar.Read(), 0);
    EXPECT_EQ(source.m_pieces.size(), 2u);
}

// Keeps what it is given, piece by piece; refuses every piece after the first nAccept.
class CPieceSink : public CByteSink
{
public:
    explicit CPieceSink(std::size_t nAccept = SIZE_MAX) : m_nAccept(nAccept) {}

    bool Write(std::span<const std::uint8_t> bytes) override
    {
        m_pieces.push_back(bytes.size());
        if (m_pieces.size() > m_nAccept)
            return false;
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return true;
    }

    std::vector<std::size_t> m_pieces;
    std::vector<std::uint8_t> m_bytes;

private:
    std::size_t m_nAccept;
};

TEST(Archive, SinkTakesTheSameBytesInChunks)
{
    const std::size_t nValues = 2 * CArchive::CHUNK_SIZE / 4 + 5;
    CPieceSink sink;
    CArchive pieces(sink);
    WriteValues(pieces, nValues);
    EXPECT_TRUE(pieces.Flush());
    EXPECT_EQ(sink.m_bytes, Values(nValues, 0));
    const std::vector<std::size_t> expected = {CArchive::CHUNK_SIZE, CArchive::CHUNK_SIZE, 20};
    EXPECT_EQ(sink.m_pieces, expected);
}

TEST(Archive, FailingSinkIsReportedByFlush)
{
    CPieceSink sink(1);
    CArchive ar(sink);
    WriteValues(ar, 3 * CArchive::CHUNK_SIZE / 4);
    EXPECT_FALSE(ar.Flush());
    // Nothing more is offered to a sink that has failed.
    EXPECT_EQ(sink.m_pieces.size(), 2u);
}

}  // namespace
