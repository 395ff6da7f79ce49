#pragma once
#include "engine/core/Routine.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "heroes/HeroFigure.h"
#include "heroes/Quality.h"

#include <array>
#include <string>
#include <vector>

class Button;
class GameObject;
class PortalCharacterItem;
class RectTransform;
class Text;
class UIPanelCharacters;

// The portal: summons heroes onto cards. A summon draws a quality by fixed chances, then a hero
// of that quality; a hero drawn again becomes a duplicate card. One card (free the first time,
// then crystals), three for ten watched videos, ten for crystals. The cards fly out of the
// portal one after another; a tap after the last brings the portal back.
class UIPanelPortal : public UIPanel {
public:
    static constexpr int PriceCards1 = 25;
    static constexpr int PriceCards10 = 225;
    static constexpr int VideosCards3 = 10;
    static constexpr float RefreshSeconds = 0.5f;
    static constexpr float CardFlySeconds = 0.3f;
    static constexpr float CardPauseSeconds = 0.31f;
    static constexpr float AfterRevealSeconds = 0.1f;
    static constexpr float StartAngle = 1.0f;
    static constexpr float EndAngle = 359.0f;

    static constexpr std::array<Quality, 5> Qualities = {Quality::Common, Quality::Good, Quality::Rare, Quality::Epic,
                                                         Quality::Legendary};
    // In percent, by Qualities; they sum to exactly 100.
    static constexpr std::array<float, 5> Chances = {53.0f, 25.0f, 12.5f, 6.25f, 3.25f};
    static const std::array<std::vector<std::string>, 5> UnitsPerQuality;

    UIPanelCharacters* PanelCharacters = nullptr;
    Button* ButtonClose = nullptr;
    Button* ButtonPortalX1 = nullptr;
    Button* ButtonPortalX5 = nullptr; // the three-card video summon
    Button* ButtonPortalX10 = nullptr;
    GameObject* ObjPortal = nullptr;
    GameObject* ObjCards = nullptr;
    GameObject* ObjCards1 = nullptr;
    GameObject* ObjCards5 = nullptr;
    GameObject* ObjCards10 = nullptr;
    RectTransform* Portal = nullptr; // where the cards fly out from
    std::vector<PortalCharacterItem*> Cards1;
    std::vector<PortalCharacterItem*> Cards5;
    std::vector<PortalCharacterItem*> Cards10;
    std::vector<HeroFigure> AllUnits;
    Text* TextPriceCardsAds = nullptr;
    GameObject* ObjCard1PriceFree = nullptr;
    GameObject* ObjCard1PriceMoney = nullptr;

    // Opened from the menu, closing leaves the whole heroes screen.
    void Show(bool fromMenu);
    void Show() override { Show(true); }

    static Quality GetQualityRandom();
    // One summon into one card; true when the hero was new.
    bool GenerateUnitInCard(PortalCharacterItem& card);
    const HeroFigure* FindFigure(const std::string& name) const;

    void OnSummon1();
    void OnSummon3();
    void OnSummon10();
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("PanelCharacters", PanelCharacters);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ButtonPortalX1", ButtonPortalX1);
        v.Ref("ButtonPortalX5", ButtonPortalX5);
        v.Ref("ButtonPortalX10", ButtonPortalX10);
        v.Ref("ObjPortal", ObjPortal);
        v.Ref("ObjCards", ObjCards);
        v.Ref("ObjCards1", ObjCards1);
        v.Ref("ObjCards5", ObjCards5);
        v.Ref("ObjCards10", ObjCards10);
        v.Ref("Portal", Portal);
        v.Refs("Cards1", Cards1);
        v.Refs("Cards5", Cards5);
        v.Refs("Cards10", Cards10);
        v.Ref("TextPriceCardsAds", TextPriceCardsAds);
        v.Ref("ObjCard1PriceFree", ObjCard1PriceFree);
        v.Ref("ObjCard1PriceMoney", ObjCard1PriceMoney);
    }

private:
    void RefreshButtons();
    void SetupPriceMarkers();
    void GenerateUnits(int count);
    Routine ShowCards(std::vector<PortalCharacterItem*> cards);

    bool fromMenu = false;
    float timer = 0.0f;
    ButtonListeners listeners{this};
};
