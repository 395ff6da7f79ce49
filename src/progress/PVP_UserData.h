#pragma once
#include "progress/Country.h"

#include <optional>
#include <string>

// One PvP player, invented for a match or a row of the league table. Also kept in the saved
// game, so the member names are element names of the save.
struct PVP_UserData {
    std::optional<std::string> Name;
    int Score = 0;
    ::Country Country = ::Country::Britain;
    int ColorID = 0;
    int CharacterLevel = 0;
    std::optional<std::string> CharacterID;

    template <typename V>
    void Describe(V& v)
    {
        v.Field("Name", Name);
        v.Field("Score", Score);
        v.Field("Country", Country);
        v.Field("ColorID", ColorID);
        v.Field("CharacterLevel", CharacterLevel);
        v.Field("CharacterID", CharacterID);
    }
};
