#pragma once
#include "world/ColorSettings.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The world as authored in data/world/: plain records, filled by WorldDataLoader and turned into
// scene objects by the world controller. Positions are world units; y points up.

// An orthographic camera placement. Size is half the visible height; the view is 9:16 portrait.
struct CameraData {
    glm::vec2 Position{0.0f};
    float Size = 8.0f;
};

// Enemy tuning carried by an area; an enemy group takes it from its first area.
struct AISettingsData {
    float WaitTime = 5.0f;
    bool CanAttackFirst = false;

    bool operator==(const AISettingsData&) const = default;
};

struct AreaData {
    int GroupID = 0; // designed owner: 0 neutral, 1 player, 2-4 enemies
    glm::vec2 Position{0.0f}; // tower and count label sit around this point
    std::vector<glm::vec2> Shape; // territory outline, counter-clockwise
    AISettingsData AISettings;
};

// The hint move of a tutorial level, as indices into the level's areas.
struct TutorialMoveData {
    int From = 0;
    int To = 0;
};

struct LevelData {
    CameraData CameraForLevel;
    std::vector<AreaData> Areas; // in battle order
    std::optional<TutorialMoveData> Tutorial;
};

// A coastline: the land drawn under the territories.
struct ContinentData {
    std::vector<glm::vec2> Outline;
};

struct MapData {
    std::string Name;
    std::string Style; // names a PaletteData style
    CameraData CameraMap;
    std::vector<ContinentData> Continents;
    std::vector<LevelData> Levels;
};

// The idle colours of one map style.
struct MapStyleData {
    std::string Name;
    glm::vec4 Territory{1.0f}; // a territory nobody has played yet
    glm::vec4 Icon{1.0f}; // level icons on that map
    glm::vec4 Land{1.0f};
    glm::vec4 Sea{1.0f};
};

struct PaletteData {
    ColorSettings ColorDefault; // neutral areas
    std::vector<ColorSettings> Colors; // the player picks one; enemies wear the others
    // Worn instead with colour-blind groups: neutral, and groups 1, 2, ... in order.
    ColorSettings ColorBlindDefault;
    std::vector<ColorSettings> ColorBlindGroups;
    std::vector<MapStyleData> Styles;

    const MapStyleData* FindStyle(std::string_view name) const;
};

struct WorldData {
    std::vector<MapData> Maps; // campaign maps in play order
    MapData MapPVP;
    PaletteData Palette;
};
