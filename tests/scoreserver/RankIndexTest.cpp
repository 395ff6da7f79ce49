#include "scoreserver/RankIndex.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

namespace {

// Against a plain ordered set: many ties (so blocks split inside one value), keys erased until
// whole blocks empty, and places asked for keys that are there and keys that are not.
TEST(RankIndexTest, CountsTheKeysAheadLikeAnOrderedSetThroughSplitsAndEmptiedBlocks)
{
    std::deque<std::string> devices; // the index keeps pointers to them
    for (int i = 0; i < 4000; ++i)
        devices.push_back((i % 3 ? "d" : "\xC3\xA9") + std::to_string(i * 7919 % 4000));
    const auto before = [](const RankIndex::Key& a, const RankIndex::Key& b) {
        return a.value != b.value ? a.value > b.value : *a.device < *b.device;
    };
    std::set<RankIndex::Key, decltype(before)> expected(before);
    RankIndex index;
    std::mt19937 random(7);
    const auto randomKey = [&] {
        return RankIndex::Key{static_cast<std::int32_t>(random() % 5) - 2, &devices[random() % devices.size()]};
    };
    const auto expectSame = [&] {
        ASSERT_EQ(index.Size(), expected.size());
        for (int probe = 0; probe < 200; ++probe) {
            const RankIndex::Key key = randomKey();
            ASSERT_EQ(index.Ahead(key),
                      static_cast<std::size_t>(std::distance(expected.begin(), expected.lower_bound(key))))
                << key.value << " " << *key.device;
        }
    };

    for (int i = 0; i < 700; ++i)
        expected.insert(randomKey());
    index.Assign({expected.begin(), expected.end()});
    expectSame();

    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 6000; ++i) {
            const RankIndex::Key key = randomKey();
            if (expected.insert(key).second)
                index.Insert(key);
        }
        expectSame();
        for (int i = 0; i < 9000; ++i) {
            const RankIndex::Key key = randomKey();
            expected.erase(key);
            index.Erase(key); // absent keys too
        }
        expectSame();
    }
    for (const RankIndex::Key& key : std::vector<RankIndex::Key>(expected.begin(), expected.end()))
        index.Erase(key);
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Ahead(randomKey()), 0u);
}

}
