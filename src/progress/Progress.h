#pragma once
#include "common/DateTime.h"
#include "progress/PVP_UserData.h"
#include "progress/PersistedField.h"
#include "progress/ProgressBase.h"
#include "progress/UpgradeKind.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All of the player's progress: the device settings and the whole game state, two records
// saved under their own keys. Other code reads and changes them in place through settings()
// and game(); the save triggers of ProgressBase write them.
class Progress : public ProgressBase<Progress> {
public:
    class Settings {
    public:
        bool IsSetup = false; // the first-start data has been applied
        bool IsSound = true;
        bool IsVibration = true;
        bool FirstShopAnim = false;
        // The drag arrow's outlook of the send; records from before it lack the element.
        bool IsForecast = true;
        // No pulses, wiggles or camera glides between the menu and a level.
        bool IsReduceMotion = false;
        // Each group also wears a pattern, in a palette that stays apart for colour-blind eyes.
        bool IsColorBlindGroups = false;
        // How large the labels are drawn, in percent of their designed size.
        static constexpr std::array<int, 3> TextSizes{100, 125, 150};
        int TextSize = TextSizes[0];

        template <typename V>
        void Describe(V& v)
        {
            v.Field("IsSetup", IsSetup);
            v.Field("IsSound", IsSound);
            v.Field("IsVibration", IsVibration);
            v.Field("FirstShopAnim", FirstShopAnim);
            v.Field("IsForecast", IsForecast);
            v.Field("IsReduceMotion", IsReduceMotion);
            v.Field("IsColorBlindGroups", IsColorBlindGroups);
            v.Field("TextSize", TextSize);
        }
    };

    class Game {
    public:
        // Counters are stored shifted by this, so the save does not show the plain amounts.
        // Part of the save format: never change it.
        static constexpr int OFFSET = 724'913;
        static int Mask(int value);
        static int Unmask(int stored);

        class Mission {
        public:
            std::optional<std::string> ID;
            int Value = 0;
            bool Collected = false;

            template <typename V>
            void Describe(V& v)
            {
                v.Field("ID", ID);
                v.Field("Value", Value);
                v.Field("Collected", Collected);
            }
        };

        class Achievement : public Mission {
        public:
            std::optional<std::string> Type; // a MissionType member name
            int Level = 0; // the current rung, from 1

            template <typename V>
            void Describe(V& v)
            {
                Mission::Describe(v);
                v.Field("Type", Type);
                v.Field("Level", Level);
            }
        };

        class Unit {
        public:
            std::optional<std::string> ID;
            int SecureLevel = Mask(1);
            int SecureDuplicates = Mask(0);
            bool NeedDuplicatesToUnlock = false;
            bool IsBought = false;

            int Duplicates() const { return Unmask(SecureDuplicates); }
            void SetDuplicates(int value) { SecureDuplicates = Mask(value); }
            int Level() const { return Unmask(SecureLevel); }
            void SetLevel(int value) { SecureLevel = Mask(value); }

            template <typename V>
            void Describe(V& v)
            {
                v.Field("ID", ID);
                v.Field("SecureLevel", SecureLevel);
                v.Field("SecureDuplicates", SecureDuplicates);
                v.Field("NeedDuplicatesToUnlock", NeedDuplicatesToUnlock);
                v.Field("IsBought", IsBought);
                v.Property(
                    "Duplicates", [this] { return Duplicates(); }, [this](int value) { SetDuplicates(value); });
                v.Property(
                    "Level", [this] { return Level(); }, [this](int value) { SetLevel(value); });
            }
        };

        std::string UserName = "no_name_player";
        int SecureCoins = Mask(0);
        int SecureCrystals = Mask(0);
        int CurrentLevel = 0; // single-player levels won, so also the index of the next one
        int IdColor = 0;
        double KilledEnemyUnits = 0;
        std::string CurrentCharacterID = "Miner";
        std::vector<bool> SaveColors; // colours owned, by colour index
        std::vector<Unit> Units;
        DateTime timeLastGame;
        bool IsRateUs = false;
        bool IsRateUsShow1 = false;
        bool IsRateUsShow2 = false;
        bool IsRateUsShow3 = false;
        int Retention = 0; // launches counted by analytics
        bool IsAnalyticsInit = false;
        DateTime DailyMissionsStartDate;
        std::vector<Achievement> Achievements;
        std::vector<Mission> DailyMissions;
        std::vector<bool> CollectedDailyMissionReward; // one per daily chest
        bool IsDiscordReward = false;
        int AdsWatchedTotal = 0;
        DateTime TimeFirstLaunch;
        DateTime TimeAdsToday;
        int AdsCountToday = 0;
        DateTime TimeShopGemsRewardUsed;
        DateTime TimeShopCoinsRewardUsed;
        bool IsDiscordShop = false;
        bool IsRateShop = false;
        int PVPLeagueID = 1;
        int SecureUserScore = Mask(0);
        int HighestUserScore = 0;
        int PVPSingleWins = 0;
        int PVPWinsInRow = 0;
        std::vector<PVP_UserData> PvpUsersData;
        bool FreeUnitGifted = false;
        bool TutorialUnitsDone = false;
        // Levels of the menu's three upgrades; a record from before they were sold has none.
        int UpgradeUnits = 0;
        int UpgradeSpawn = 0;
        int UpgradeProfit = 0;

        int Coins() const { return Unmask(SecureCoins); }
        void SetCoins(int value) { SecureCoins = Mask(value); }
        int Crystals() const { return Unmask(SecureCrystals); }
        void SetCrystals(int value) { SecureCrystals = Mask(value); }
        int UserScore() const { return Unmask(SecureUserScore); }
        void SetUserScore(int value) { SecureUserScore = Mask(value); }
        // The record of a hero, or nothing for an id without one.
        Unit* FindUnit(std::string_view id);
        const Unit* FindUnit(std::string_view id) const;
        // The level of the chosen hero; 1 when it has no record.
        int CurrentCharacterLevel() const;

        // Looks that are no longer sold; they read 0 and are not stored.
        int IdBuilding() const { return 0; }
        int IdFighter() const { return 0; }
        int& UpgradeLevel(UpgradeKind kind);
        int UpgradeLevel(UpgradeKind kind) const;

        template <typename V>
        void Describe(V& v)
        {
            v.Field("UserName", UserName);
            v.Field("SecureCoins", SecureCoins);
            v.Field("SecureCrystals", SecureCrystals);
            v.Field("CurrentLevel", CurrentLevel);
            v.Field("IdColor", IdColor);
            v.Field("KilledEnemyUnits", KilledEnemyUnits);
            v.Field("CurrentCharacterID", CurrentCharacterID);
            v.Field("SaveColors", SaveColors);
            v.Field("Units", Units);
            v.Field("timeLastGame", timeLastGame);
            v.Field("IsRateUs", IsRateUs);
            v.Field("IsRateUsShow1", IsRateUsShow1);
            v.Field("IsRateUsShow2", IsRateUsShow2);
            v.Field("IsRateUsShow3", IsRateUsShow3);
            v.Field("Retention", Retention);
            v.Field("IsAnalyticsInit", IsAnalyticsInit);
            v.Field("DailyMissionsStartDate", DailyMissionsStartDate);
            v.Field("Achievements", Achievements);
            v.Field("DailyMissions", DailyMissions);
            v.Field("CollectedDailyMissionReward", CollectedDailyMissionReward);
            v.Field("IsDiscordReward", IsDiscordReward);
            v.Field("AdsWatchedTotal", AdsWatchedTotal);
            v.Field("TimeFirstLaunch", TimeFirstLaunch);
            v.Field("TimeAdsToday", TimeAdsToday);
            v.Field("AdsCountToday", AdsCountToday);
            v.Field("TimeShopGemsRewardUsed", TimeShopGemsRewardUsed);
            v.Field("TimeShopCoinsRewardUsed", TimeShopCoinsRewardUsed);
            v.Field("IsDiscordShop", IsDiscordShop);
            v.Field("IsRateShop", IsRateShop);
            v.Field("PVPLeagueID", PVPLeagueID);
            v.Field("SecureUserScore", SecureUserScore);
            v.Field("HighestUserScore", HighestUserScore);
            v.Field("PVPSingleWins", PVPSingleWins);
            v.Field("PVPWinsInRow", PVPWinsInRow);
            v.Field("PvpUsersData", PvpUsersData);
            v.Field("FreeUnitGifted", FreeUnitGifted);
            v.Field("TutorialUnitsDone", TutorialUnitsDone);
            v.Field("UpgradeUnits", UpgradeUnits);
            v.Field("UpgradeSpawn", UpgradeSpawn);
            v.Field("UpgradeProfit", UpgradeProfit);
            // The true amounts come after the masked fields, so on reading they decide.
            v.Property(
                "Coins", [this] { return Coins(); }, [this](int value) { SetCoins(value); });
            v.Property(
                "Crystals", [this] { return Crystals(); }, [this](int value) { SetCrystals(value); });
            v.Property(
                "UserScore", [this] { return UserScore(); }, [this](int value) { SetUserScore(value); });
        }
    };

    Progress() = default;

    // Reading either one creates and loads the progress on first use.
    static Settings& settings() { return instance()._settings; }
    static Game& game() { return instance()._game; }

    static const std::vector<PersistedField<Progress>>& PersistedFields();

    void CheckLoadedValues() override;
    // Completes what a first start, or an older save, lacks; runs once per launch.
    void SetupStartingProgressData() override;

    // Deletes everything stored, flushes, and makes both records fresh defaults.
    void Reset();
    // Back to the state of a first start.
    static void ResetProgress();

private:
    Settings _settings;
    Game _game;
};
