#pragma once
#include "engine/core/Singletone.h"

class Button;
class GameObject;
class Image;

// Opens the menu's features as the player wins levels: missions and achievements after two
// levels, portal, heroes and shop after three, PvP, league table and profile after four. A
// locked feature's button cannot be pressed, shows its lock badge and has its icon greyed.
class ProgressionManager : public Singletone<ProgressionManager> {
public:
    static constexpr int MissionsFromLevel = 2;
    static constexpr int HeroesFromLevel = 3;
    static constexpr int PvpFromLevel = 4;

    Button* ButtonPortal = nullptr;
    Button* ButtonUnits = nullptr;
    Button* ButtonQuests = nullptr;
    Button* ButtonAchievements = nullptr;
    Button* ButtonShop = nullptr;
    Button* ButtonRanking = nullptr;
    Button* ButtonProfile = nullptr;
    Button* ButtonPVP = nullptr;
    GameObject* ObjLockedRanking = nullptr;
    GameObject* ObjLockedProfile = nullptr;
    GameObject* ObjLockedPVP = nullptr;
    GameObject* ObjLockedPVP2 = nullptr;
    GameObject* ObjLockedQuests = nullptr;
    GameObject* ObjLockedAchievements = nullptr;
    GameObject* ObjLockedShop = nullptr;
    GameObject* ObjLockedUnits = nullptr;
    GameObject* ObjLockedPortal = nullptr;
    GameObject* ObjUnlockedPVP = nullptr;
    Image* ImagePortal = nullptr;
    Image* ImageUnits = nullptr;
    Image* ImageQuests = nullptr;
    Image* ImageAchievements = nullptr;
    Image* ImageShop = nullptr;

    // Applies the locks for the levels won so far.
    void Setup();

    void OnEnable() override;

private:
    // One feature: its button, badges and icon follow whether it is open.
    static void Apply(bool open, Button* button, GameObject* badge, Image* icon = nullptr,
                      GameObject* secondBadge = nullptr);
};
