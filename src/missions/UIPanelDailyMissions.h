#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "missions/MissionsManager.h"
#include "progress/MissionType.h"
#include "progress/Progress.h"

#include <array>
#include <string>
#include <vector>

class Button;
class DateTime;
class Image;
class Text;
class UIPanelDailyMissionsChestItem;
class UIPanelDailyMissionsChestRewardPanel;
class UIPanelDailyMissionsItem;

// The daily missions panel: the day's ten missions, the points of the collected ones on a bar
// with six chests, and the time left until the next day's list. It redraws itself every frame
// while shown, so progress made elsewhere and a new day show at once.
class UIPanelDailyMissions : public UIPanel {
public:
    // The order in which a new day's missions are generated, one per type.
    static const std::vector<MissionType> possibleMissions;
    // The chests along the points bar; one collected flag each in the progress.
    static constexpr std::size_t ChestCount = 6;
    struct ChestReward {
        int Points;
        int Coins;
        int Crystals;
    };
    static const std::array<ChestReward, ChestCount> ChestRewardsTable;
    // Points that fill the bar; the ten missions are worth more.
    static constexpr int PointsForFullBar = 150;

    std::vector<UIPanelDailyMissionsItem*> Missions;
    std::vector<UIPanelDailyMissionsChestItem*> ChestRewards;
    Text* TextPointsTotal = nullptr;
    Image* BarFillPoints = nullptr;
    Text* TextTime = nullptr;
    Button* ButtonClose = nullptr;
    UIPanelDailyMissionsChestRewardPanel* ChestRewardPanel = nullptr;

    // Builds the day's list when the date has changed since the last build: one mission per
    // type above, the "Enter Game" one already done, every chest closed again.
    static void GenerateMissions();
    // "New quests in: 05:12:40" until the next local midnight.
    static std::string CountdownText(const DateTime& now);

    void Setup();
    void OnItemCollect(Progress::Game::Mission& record, const MissionsManager::Mission& row);
    void OnButtonCloseClick() { Hide(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Missions", Missions);
        v.Refs("ChestRewards", ChestRewards);
        v.Ref("TextPointsTotal", TextPointsTotal);
        v.Ref("BarFillPoints", BarFillPoints);
        v.Ref("TextTime", TextTime);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ChestRewardPanel", ChestRewardPanel);
    }

private:
    // Binds row i to the day's record i; the points of the collected ones.
    int BindRows();

    ButtonListeners listeners{this};
};
