#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// Mixes what a picture is drawn from into one number (FNV-1a): two equal numbers mean, for all
// practical purposes, the same picture. The world pass keeps its map layers while theirs stays.
class LookHash {
public:
    void AddBytes(std::span<const std::byte> bytes);
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { AddBytes(std::as_bytes(std::span<const T, 1>(&value, 1))); }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void AddAll(std::span<const T> values)
    {
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }
    void Add(std::string_view text);

    std::uint64_t value() const { return state; }

private:
    std::uint64_t state = 14695981039346656037ull;
};
