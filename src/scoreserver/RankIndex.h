#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The keys of one ranking in rank order (value from high to low, equal values by device id in
// byte order), able to say how many keys rank ahead of a given one in logarithmic time. The keys
// sit in sorted blocks of a few hundred, and a Fenwick tree over the blocks' sizes adds up the
// blocks ahead; an insertion moves at most one block's keys.
class RankIndex {
public:
    // The device id is not copied: it must outlive the key (PlaceIndex owns it).
    struct Key {
        std::int32_t value = 0;
        const std::string* device = nullptr;
    };

    void Assign(std::vector<Key> keys); // in any order
    void Insert(Key key);
    void Erase(Key key); // a key that is not there is ignored
    std::size_t Ahead(Key key) const; // keys ranked before it, whether it is there or not
    std::size_t Size() const { return Prefix(blocks.size()); }

private:
    static constexpr std::size_t BlockSize = 512; // a full block splits in two at twice this

    static bool Before(const Key& a, const Key& b);
    std::size_t BlockOf(const Key& key) const; // the first block whose last key is not before it
    std::size_t Prefix(std::size_t count) const; // keys in the first `count` blocks
    void Add(std::size_t block, int delta);
    void Recount();

    std::vector<std::vector<Key>> blocks;
    std::vector<int> tree; // Fenwick tree of the block sizes, 1-based
};
