/*
 * Keeps the keys in sorted blocks and gets a rank by adding the sizes of whole blocks to an offset
 * inside one block. Lookups, insertions and removals find their block by comparing with the
 * blocks' last keys, so no block may be left empty. A change within a block adjusts the tree in
 * place, while a change in the number of blocks rebuilds it.
 */
#include "scoreserver/RankIndex.h"

#include <algorithm>

bool RankIndex::Before(const Key& a, const Key& b)
{
    // std::string compares bytes as unsigned, as SQLite's and Redis's orders do.
    return a.value != b.value ? a.value > b.value : *a.device < *b.device;
}

void RankIndex::Assign(std::vector<Key> keys)
{
    std::sort(keys.begin(), keys.end(), Before);
    blocks.clear();
    for (std::size_t at = 0; at < keys.size(); at += BlockSize)
        blocks.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(at),
                            keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), at + BlockSize)));
    Recount();
}

std::size_t RankIndex::BlockOf(const Key& key) const
{
    const auto block = std::partition_point(blocks.begin(), blocks.end(),
                                            [&](const std::vector<Key>& keys) { return Before(keys.back(), key); });
    return static_cast<std::size_t>(block - blocks.begin());
}

void RankIndex::Insert(Key key)
{
    if (blocks.empty()) {
        blocks.push_back({key});
        Recount();
        return;
    }
    // A key behind all others gets blocks.size() from BlockOf, so it is clamped into the last
    // block. Equal keys are not looked for: a key inserted twice counts twice.
    const std::size_t block = std::min(BlockOf(key), blocks.size() - 1);
    std::vector<Key>& keys = blocks[block];
    keys.insert(std::lower_bound(keys.begin(), keys.end(), key, Before), key);
    if (keys.size() < 2 * BlockSize) {
        Add(block, 1);
        return;
    }
    // At 1024 keys the upper 512 move to a new block. Inserting into blocks can leave the
    // reference keys dangling, so the cut comes first.
    std::vector<Key> upper(keys.begin() + BlockSize, keys.end());
    keys.resize(BlockSize);
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    Recount();
}

void RankIndex::Erase(Key key)
{
    const std::size_t block = BlockOf(key);
    if (block == blocks.size())
        return;
    std::vector<Key>& keys = blocks[block];
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, Before);
    if (at == keys.end() || Before(key, *at))
        return;
    keys.erase(at);
    if (!keys.empty()) {
        Add(block, -1);
        return;
    }
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(block));
    Recount();
}

std::size_t RankIndex::Ahead(Key key) const
{
    const std::size_t block = BlockOf(key);
    if (block == blocks.size())
        return Size();
    const std::vector<Key>& keys = blocks[block];
    return Prefix(block) +
           static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), key, Before) - keys.begin());
}

std::size_t RankIndex::Prefix(std::size_t count) const
{
    std::size_t sum = 0;
    // i & (~i + 1) is the lowest set bit of i. For count 6 this adds tree[6] (blocks 5 and 6) and
    // tree[4] (blocks 1 to 4), then stops at 0.
    for (std::size_t i = count; i > 0; i -= i & (~i + 1))
        sum += static_cast<std::size_t>(tree[i]);
    return sum;
}

void RankIndex::Add(std::size_t block, int delta)
{
    // Climbs through the nodes that cover the block: index 4 starts at node 5, then goes to 6 and
    // 8 while they exist.
    for (std::size_t i = block + 1; i < tree.size(); i += i & (~i + 1))
        tree[i] += delta;
}

void RankIndex::Recount()
{
    // Linear: each block's size goes to the first node above it that covers it.
    tree.assign(blocks.size() + 1, 0);
    for (std::size_t i = 1; i < tree.size(); ++i) {
        tree[i] += static_cast<int>(blocks[i - 1].size());
        if (const std::size_t parent = i + (i & (~i + 1)); parent < tree.size())
            tree[parent] += tree[i];
    }
}
