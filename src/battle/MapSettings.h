#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

class Area;
class ColorSettingsGlobal;
class GameObject;
class LevelSettings;
class MainCamera;
class Map;

// The world controller: paints the maps for the menu, prepares a campaign level's view and
// restores the level in play after a battle.
class MapSettings : public Component {
public:
    ColorSettingsGlobal* ColorSettings = nullptr;
    std::vector<LevelSettings*> levelSettings;
    std::vector<LevelSettings*> PVPLevelSettings;
    MainCamera* Camera = nullptr;
    std::vector<GameObject*> continents;
    std::string Circle;
    std::string TextObject;
    float sizeLogo = 0.5f;
    // Authoring aids of the level designer; play does not read them.
    int Level = 4;
    std::vector<Map*> Maps;
    std::vector<Area*> Areas;
    std::vector<glm::vec3> Centers;
    std::vector<GameObject*> itemsTutorial;
    float CircleSize = 0.9f;
    float timeScale = 1.5f;
    int realLevel = 0;
    // Default territory colours of the map styles; Earth's paints the idle map.
    glm::vec4 ColorDefaultEarth{1.0f};
    glm::vec4 ColorDefaultIconEarth{1.0f};
    glm::vec4 ColorDefaultMars{1.0f};
    glm::vec4 ColorDefaultIconMars{1.0f};

    void SetupWorld();
    void Init(int level);
    void FadeOtherLevel(int level, float timeScale);
    void Reset();

    void Start() override;
    // The maps share one place in the world: only the one in play is shown. The menu's map is
    // painted again when the colour-blind switch changes.
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ColorSettings", ColorSettings);
        v.Refs("PVPLevelSettings", PVPLevelSettings);
        v.Ref("Camera", Camera);
        v.Refs("Maps", Maps);
    }

private:
    // The map of the battle kind in play: the current campaign map or the PvP map.
    Map* CurrentMap() const;
    static void RestoreAndDeactivate(LevelSettings* level, bool restoreOwners);

    bool paintedColorBlind = false; // the switch as the menu's map was last painted
};
