#pragma once
#include <optional>
#include <string>

namespace online {

// The hero a player fields in an online battle, as the start message carries it: "ID LEVEL", or
// "- 0" for none. Every game makes the same stats from it out of its own hero catalogue, so only
// the choice travels, never numbers a player could bend.
struct HeroStats {
    static constexpr int MostLevel = 1000;

    std::string hero; // empty: no hero
    int level = 0;

    std::string Write() const;
    // The stats in that text, or nothing when it is not of that form or names no hero the game has.
    static std::optional<HeroStats> Read(const std::string& text);
};

}
