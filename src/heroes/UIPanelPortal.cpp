/*
 * Sells and plays out summons. A button handler checks and takes the price, then calls
 * GenerateUnits, which draws the heroes, records them in the progress, starts ShowCards for the
 * reveal and saves. A draw picks the quality first and then a hero from that quality's row.
 * ObjPortal and ObjCards take turns on screen: GenerateUnits switches to the cards, and ShowCards
 * switches back after a tap. The buttons follow the progress by polling in Update, so a balance
 * changed elsewhere reaches them with a short delay.
 */
#include "heroes/UIPanelPortal.h"

#include "common/DebugVORN.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/PortalCharacterItem.h"
#include "heroes/UIPanelCharacters.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "progress/ProgressBase.h"

#include <algorithm>

// GenerateUnitInCard indexes this table with the quality's numeric value, so the rows must stay in
// the enum's order. Each id also stands in UnitsAbilitiesManager::Units under the same quality; a
// hero moved to another row has to change there too, or its card and its perk values would
// disagree.
const std::array<std::vector<std::string>, 5> UIPanelPortal::UnitsPerQuality = {{
    {"Miner", "Human_Princess", "Human_Executioner", "Human_Knight_03", "Elf_01", "Undead_Footman_02"},
    {"Human_Knight_01", "Elf_Assassin", "Human_Knight_Heavy_02", "Undead_Skeleton", "Goblin_Hunter",
     "Human_Knight_Templar"},
    {"Human_Knight_Dark", "Human_Gladiator_Closed", "Human_Jester", "Human_King"},
    {"Goblin_King", "Undead_King", "Elf_King"},
    {"Human_Doctor", "Human_Wizard"},
}};

Quality UIPanelPortal::GetQualityRandom()
{
    const float r = Random::Global().Range(0.0f, 100.0f);
    float before = 0.0f;
    // Laid end to end, the chances split 0 to 100 into bands: Common up to 53, Good to 78, Rare to
    // 90.5, Epic to 96.75 and Legendary to 100. A roll of 80 passes the first two and stops at
    // Rare. The upper edge belongs to its band, so exactly 53 is still Common.
    for (std::size_t i = 0; i < Chances.size(); ++i) {
        const float after = before + Chances[i];
        if (before < r && r <= after)
            return Qualities[i];
        before = after;
    }
    // Only r = 0 falls outside every chance.
    return Quality::Common;
}

// The result points into AllUnits, so it holds only until that list changes; an unknown name gives
// null.
const HeroFigure* UIPanelPortal::FindFigure(const std::string& name) const
{
    for (const HeroFigure& figure : AllUnits)
        if (figure.Name() == name)
            return &figure;
    return nullptr;
}

bool UIPanelPortal::GenerateUnitInCard(PortalCharacterItem& card)
{
    const Quality quality = GetQualityRandom();
    const std::string id = StaticUtilities::RandomElement(UnitsPerQuality[static_cast<std::size_t>(quality)]);
    card.Setup(quality, id);
    Progress::Game::Unit* record = Progress::game().FindUnit(id);
    // Must be read before IsBought is set below, or a first draw would count as a duplicate. A
    // hero without a record counts as new.
    const bool owned = record && record->IsBought;
    if (record)
        record->IsBought = true;
    if (record && owned) {
        record->SetDuplicates(record->Duplicates() + 1);
        card.SetDuplicate(true);
    }
    MissionsManager::Instance()->IncrementMission(MissionType::SummonUnit, 1);
    return !owned;
}

void UIPanelPortal::Show(bool opensFromMenu)
{
    fromMenu = opensFromMenu;
    if (fromMenu && PanelCharacters) {
        SetShown(PanelCharacters->ObjUnitsActive, false);
        SetShown(PanelCharacters->ObjColorsActive, false);
    }
    UIPanel::Show();
}

void UIPanelPortal::OnEnable()
{
    listeners.Add(ButtonPortalX1, [this] { OnSummon1(); });
    listeners.Add(ButtonPortalX5, [this] { OnSummon3(); });
    listeners.Add(ButtonPortalX10, [this] { OnSummon10(); });
    listeners.Add(ButtonClose, [this] { OnClose(); });
    SetupPriceMarkers();
    // A card view left open when the panel closed gives way to the portal.
    SetShown(ObjCards, false);
    SetShown(ObjPortal, true);
    // Sets the buttons at once rather than leaving them stale until Update's next refresh.
    RefreshButtons();
}

// OnEnable adds the handlers anew at each opening, so they have to come off here.
void UIPanelPortal::OnDisable() { listeners.RemoveAll(); }

void UIPanelPortal::Update()
{
    timer += Time::deltaTime();
    if (timer < RefreshSeconds)
        return;
    timer = 0.0f;
    RefreshButtons();
}

void UIPanelPortal::RefreshButtons()
{
    const Progress::Game& game = Progress::game();
    // The first card is free, so this button works even with no crystals until the gift is taken.
    if (ButtonPortalX1)
        ButtonPortalX1->interactable = game.Crystals() >= PriceCards1 || !game.FreeUnitGifted;
    if (ButtonPortalX10)
        ButtonPortalX10->interactable = game.Crystals() >= PriceCards10;
    // AdsWatchedTotal is a balance, not a lifetime count: OnSummon3 takes ten off it. With 13
    // videos the text reads 13/10, and 3/10 after the summon.
    if (ButtonPortalX5)
        ButtonPortalX5->interactable = game.AdsWatchedTotal >= VideosCards3;
    if (TextPriceCardsAds)
        TextPriceCardsAds->text = std::to_string(game.AdsWatchedTotal) + "/10";
}

void UIPanelPortal::SetupPriceMarkers()
{
    const bool gifted = Progress::game().FreeUnitGifted;
    SetShown(ObjCard1PriceFree, !gifted);
    SetShown(ObjCard1PriceMoney, gifted);
}

void UIPanelPortal::OnSummon1()
{
    Progress::Game& game = Progress::game();
    if (!game.FreeUnitGifted) {
        // Set before the summon, so the save that follows it holds the gift as given.
        game.FreeUnitGifted = true;
        GenerateUnits(1);
        SetupPriceMarkers();
        return;
    }
    // Checked again because the button's state can be up to RefreshSeconds old: after a purchase
    // it may still look affordable.
    if (game.Crystals() < PriceCards1)
        return;
    game.SetCrystals(game.Crystals() - PriceCards1);
    GenerateUnits(1);
}

void UIPanelPortal::OnSummon3()
{
    Progress::Game& game = Progress::game();
    if (game.AdsWatchedTotal < VideosCards3)
        return;
    game.AdsWatchedTotal -= VideosCards3;
    GenerateUnits(3);
}

void UIPanelPortal::OnSummon10()
{
    Progress::Game& game = Progress::game();
    if (game.Crystals() < PriceCards10)
        return;
    game.SetCrystals(game.Crystals() - PriceCards10);
    GenerateUnits(10);
}

void UIPanelPortal::GenerateUnits(int count)
{
    SetShown(ObjPortal, false);
    SetShown(ObjCards, true);
    for (GameObject* group : {ObjCards1, ObjCards5, ObjCards10})
        SetShown(group, false);
    // The summon of three uses the Cards5 list and the ObjCards5 group; any count other than 1 or
    // 3 goes to the set of ten.
    std::vector<PortalCharacterItem*>& cards = count == 1 ? Cards1 : count == 3 ? Cards5 : Cards10;
    GameObject* group = count == 1 ? ObjCards1 : count == 3 ? ObjCards5 : ObjCards10;
    const std::size_t shown = std::min(cards.size(), static_cast<std::size_t>(count));
    bool anyNew = false;
    for (std::size_t i = 0; i < shown; ++i) {
        const bool isNew = GenerateUnitInCard(*cards[i]);
        if (count == 10 && isNew)
            DebugVORN::Log("New hero => " + cards[i]->ID);
        anyNew = anyNew || isNew;
    }
    if (count == 10)
        DebugVORN::Log(std::string("Already opened new hero => ") + (anyNew ? "True" : "False"));
    SetShown(group, true);
    // Runs after the draws, so the heroes screen is set up from the ownership and duplicates they
    // left.
    if (PanelCharacters)
        PanelCharacters->Setup();
    // The routine gets its own copy of the list, as it goes on running after this method has
    // returned. The save below does not wait for it, so the drawn heroes are kept even if the
    // reveal is cut short.
    StartRoutine(ShowCards(std::vector<PortalCharacterItem*>(cards.begin(), cards.begin() + shown)));
    ProgressBase<Progress>::Save();
}

Routine UIPanelPortal::ShowCards(std::vector<PortalCharacterItem*> cards)
{
    // Each card is asked for its home before any of them flies, and shrunk to nothing so that it
    // stays unseen until its turn.
    for (PortalCharacterItem* card : cards) {
        card->HomePosition();
        card->transform().localScale = glm::vec3(0.0f);
    }
    const glm::vec2 start = Portal ? Portal->canvasPosition() : glm::vec2(0.0f);
    for (PortalCharacterItem* card : cards) {
        const glm::vec2 end = card->HomePosition();
        auto* rect = card->gameObject->GetComponent<RectTransform>();
        const RoutineHandle fly =
            StaticUtilities::TimedAction(this, CardFlySeconds,
                                         [card, rect, start, end](float t) {
                                             const float clamped = std::clamp(t, 0.0f, 1.0f);
                                             card->transform().localScale = glm::vec3(clamped);
                                             // Scale and position share the clamped progress: a
                                             // quarter of the way in, the card has a quarter of
                                             // its size and of its path. The angle goes from 1 to
                                             // 359 degrees, nearly a full turn.
                                             rect->SetCanvasPosition(start + (end - start) * clamped);
                                             card->transform().localEulerAngles.z =
                                                 MathUtil::Lerp(StartAngle, EndAngle, t);
                                         },
                                         {}, {});
        co_await Seconds{CardPauseSeconds};
        // The flight's last step can come a frame after the pause; the card lands upright.
        co_await fly;
        card->transform().localEulerAngles.z = 0.0f;
    }
    // The short wait comes before the first look at the input, so a press made while the cards
    // were still flying does not close the view.
    co_await Seconds{AfterRevealSeconds};
    co_await Until{[] { return Input::GetMouseButtonDown(0); }};
    SetShown(ObjCards, false);
    SetShown(ObjPortal, true);
}

void UIPanelPortal::OnClose()
{
    if (fromMenu && PanelCharacters)
        PanelCharacters->Hide();
    Hide();
}
