#pragma once
#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <vector>

class World;

// The stored records this run found unreadable and kept under a backup key, starting the player
// on fresh ones: the game's UI tells the player (ui/SetAsideNotice), so that a save that starts
// over at the first level never does so without a word.
class SetAsideRecords {
public:
    struct Kept {
        std::string key; // the record's own key
        std::string backup; // the key it is kept under
        std::filesystem::path store; // the file that holds it
    };

    // The world's, made on first use.
    static SetAsideRecords& Of(World& world);

    const std::vector<Kept>& All() const { return kept; }
    void Add(Kept record);

    Event<> Changed;

private:
    std::vector<Kept> kept;
};
