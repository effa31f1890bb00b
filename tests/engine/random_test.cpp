// The game's generator against the C library's rand(), whose sequence the seeded games and the
// recorded games were made with.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/random.h"

namespace {

TEST(Random, YieldsTheCLibrarySequence)
{
    // 0 counts as 1 in both; the large seeds have the top bit set, which the seeding must not
    // lose or sign-extend differently.
    for (unsigned nSeed : {0u, 1u, 7u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        std::srand(nSeed);
        CRandom random(nSeed);
        for (int i = 0; i < 200000; ++i)
            ASSERT_EQ(random.Next(), std::rand()) << "seed " << nSeed << ", draw " << i;
    }
}

TEST(Random, SeedStartsTheSequenceAgain)
{
    CRandom random(42);
    const int nFirst = random.Next();
    for (int i = 0; i < 100; ++i)
        random.Next();
    random.Seed(42);
    EXPECT_EQ(random.Next(), nFirst);
    EXPECT_EQ(CRandom().Next(), CRandom(1).Next());
    EXPECT_NE(CRandom(2).Next(), CRandom(3).Next());
}

}  // namespace
