/*
 * Tells the player which saved records were set aside and where their copies are kept. Follow
 * shows the notice at once if such records exist already and again whenever the records report a
 * change. Show either refreshes the text of the notice on screen or builds a new one, so no second
 * notice is stacked over the first. The listeners hold the world by reference, so it has to
 * outlive them.
 */
#include "ui/SetAsideNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "progress/SetAsideRecords.h"

namespace {
// Above every panel and advert, under the bar that says progress is not being saved.
constexpr int SortingOrder = 9'999;
constexpr float NoticeCardWidth = 960, NoticeCardHeight = 900;
}

void SetAsideNotice::Follow(World& world)
{
    SetAsideRecords& records = SetAsideRecords::Of(world);
    records.Changed.Add([&world] { Show(world); });
    if (!records.All().empty())
        Show(world);
}

std::string SetAsideNotice::Details(World& world)
{
    std::string details;
    for (const SetAsideRecords::Kept& kept : SetAsideRecords::Of(world).All()) {
        if (!details.empty())
            details += '\n';
        details += "\"" + kept.key + "\" is kept as \"" + kept.backup + "\" in " + kept.store.string();
    }
    return details;
}

void SetAsideNotice::Show(World& world)
{
    // Finds the open notice by its path, which has to match the names given to the canvas, the
    // panel and the details text below; renaming one of them would build another notice each time.
    if (GameObject* shown = world.Find(std::string(ObjectName) + "/Panel/Card/TextDetails")) {
        shown->GetComponent<Text>()->text = Details(world);
        return;
    }
    GameObject* canvas = UIFactory::CreateCanvas(world, ObjectName, SortingOrder)->gameObject;
    world.DontDestroyOnLoad(canvas);
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "Panel", "Saved game set aside",
                                                         {NoticeCardWidth, NoticeCardHeight}, false);
    GameObject* card = frame.card->gameObject;
    Text* message = UIFactory::CreateText(card, "TextMessage", Message, 46, UIPalette::TextLight);
    message->rectTransform().Place({0.5f, 0.0f}, {0.0f, 150.0f}, {NoticeCardWidth - 80, 260}, {0.5f, 0.0f});
    // The keys are long words: they shrink to the card's width rather than run over it.
    Text* details = UIFactory::CreateText(card, "TextDetails", Details(world), 30, UIPalette::TextMuted);
    details->bestFit = true;
    details->rectTransform().Place({0.5f, 0.0f}, {0.0f, 420.0f}, {NoticeCardWidth - 80, 240}, {0.5f, 0.0f});
    Button* ok = UIFactory::CreateButton(card, "ButtonOk", "OK", UIPalette::Green);
    ok->gameObject->GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -50.0f}, {360, 140}, {0.5f, 1.0f});
    ok->onClick.AddListener([&world, canvas] {
        // Hidden first, so the notice is out of sight whenever the destruction takes effect.
        canvas->SetActive(false);
        world.Destroy(canvas);
    });
}
