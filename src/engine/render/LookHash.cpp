/*
 * Folds bytes in order into a running 64-bit state; text goes in length first, so "ab", "c"
 * differs from "a", "bc".
 */
#include "engine/render/LookHash.h"

void LookHash::AddBytes(std::span<const std::byte> bytes)
{
    for (std::byte b : bytes) {
        state ^= std::uint64_t(b);
        state *= 1099511628211ull;
    }
}

void LookHash::Add(std::string_view text) { AddAll(std::span<const char>(text.data(), text.size())); }
