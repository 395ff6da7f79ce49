#pragma once
#include "engine/render/Color.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "heroes/HeroFigure.h"
#include "heroes/QualityMarks.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class Button;
class GameObject;
class Image;
class Text;
class UICharacterItem;
class UIPanelCharacterPerks;
class UIPanelPortal;

// The heroes screen: the list of heroes, the viewed hero with its figure, level and perks, the
// choice of the hero that fights, the upgrades (coins up to level 14; from 15 each level is first
// unlocked with duplicate cards, then bought with coins; 25 at most) and the tabs to the colours
// and the portal.
class UIPanelCharacters : public UIPanel {
public:
    static constexpr int MaxLevel = 25;
    static constexpr int FirstLockedLevel = 15;
    static constexpr Color NotOwnedTint = Color(0.2f, 0.2f, 0.2f, 1.0f);

    // Duplicates that unlock the next level at `level` (1 at 15, 10 at 24).
    static int DuplicatesToUnlock(int level) { return level - (FirstLockedLevel - 1); }
    static std::string GerHeroName(const std::optional<std::string>& id);
    static Quality GetHeroQuality(const std::optional<std::string>& id);

    std::vector<UICharacterItem*> Characters;
    std::vector<HeroFigure> Figures; // the hero look catalogue's figures
    Text* TextHeroName = nullptr;
    Text* TextHeroLevel = nullptr;
    Image* CurrentCharacterSkin = nullptr;
    QualityMarks Marks;
    UIPanelCharacterPerks* PanelPerks = nullptr;

    Button* ButtonClose = nullptr;
    Button* ButtonSelect = nullptr;
    Button* ButtonUpgradeCoins = nullptr;
    Text* TextUpgradeCoinsPrice = nullptr;
    Button* ButtonUpgradeDuplicates = nullptr;
    Text* TextUpgradeDuplicates = nullptr;
    QualityMarks ButtonUpgradeDuplicatesQuality;
    Button* ButtonNotAvailable = nullptr;

    Button* ButtonUnits = nullptr;
    Button* ButtonColors = nullptr;
    Button* ButtonPortals = nullptr;
    GameObject* ObjUnitsActive = nullptr;
    GameObject* ObjColorsActive = nullptr;
    GameObject* ObjButtonUnitsActive = nullptr;
    GameObject* ObjButtonColorsActive = nullptr;
    UIPanelPortal* PanelPortal = nullptr;
    UIPanel* PanelNotEnoughMoney = nullptr; // opened when the coins fall short of an upgrade

    std::string CurrentUnitID;

    void Setup();
    void SetupCurrentCharacter();
    // An entry was tapped: that hero is viewed.
    void ViewHero(const std::string& id);
    // The not-enough-money panel paid its video coins: the coin button stops offering it again.
    void OnUsedOneFreeUpgrade();

    void OnSelect();
    void OnUpgradeCoins();
    void OnUpgradeDuplicates();
    void OnUnitsTab();
    void OnColorsTab();
    void OnPortalTab();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Characters", Characters);
        v.Ref("TextHeroName", TextHeroName);
        v.Ref("TextHeroLevel", TextHeroLevel);
        v.Ref("CurrentCharacterSkin", CurrentCharacterSkin);
        v.Ref("PanelPerks", PanelPerks);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ButtonSelect", ButtonSelect);
        v.Ref("ButtonUpgradeCoins", ButtonUpgradeCoins);
        v.Ref("TextUpgradeCoinsPrice", TextUpgradeCoinsPrice);
        v.Ref("ButtonUpgradeDuplicates", ButtonUpgradeDuplicates);
        v.Ref("TextUpgradeDuplicates", TextUpgradeDuplicates);
        v.Ref("ButtonNotAvailable", ButtonNotAvailable);
        v.Ref("ButtonUnits", ButtonUnits);
        v.Ref("ButtonColors", ButtonColors);
        v.Ref("ButtonPortals", ButtonPortals);
        v.Ref("ObjUnitsActive", ObjUnitsActive);
        v.Ref("ObjColorsActive", ObjColorsActive);
        v.Ref("ObjButtonUnitsActive", ObjButtonUnitsActive);
        v.Ref("ObjButtonColorsActive", ObjButtonColorsActive);
        v.Ref("PanelPortal", PanelPortal);
        v.Ref("PanelNotEnoughMoney", PanelNotEnoughMoney);
    }

private:
    int UpgradePrice() const;
    void SetupCoinButton();
    void SetupPreview(bool owned);
    void ShowTab(bool units);

    bool usedOneFreeUpgrade = false;
    ButtonListeners listeners{this};
};
