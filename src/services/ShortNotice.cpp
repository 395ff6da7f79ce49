/*
 * Puts a message on a canvas of its own, which is built by the first call to Show and found again
 * by name on later calls. Show sets the text, restarts the clock and activates the object; Update
 * then counts the time and deactivates it. The canvas is kept across scene loads, so one object
 * serves the whole run.
 */
#include "services/ShortNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"

namespace {

// Over the panels, under an advert and the unsaved-progress bar.
constexpr int SortingOrder = 9'000;
constexpr float Width = 900.0f;
constexpr float Height = 150.0f;
constexpr float AboveBottom = 320.0f; // clear of the banner and of the Play button's thumb

ShortNotice* Build(World& world)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, ShortNotice::ObjectName, SortingOrder);
    world.DontDestroyOnLoad(canvas->gameObject);
    canvas->gameObject->SetActive(false);
    Image* card = UIFactory::CreatePanel(canvas->gameObject, "Card", UIPalette::Panel);
    card->raycastTarget = false; // a message, not a wall in front of the buttons under it
    // Anchor and pivot are both on the bottom edge, so the card covers the band from 320 to 470
    // above it.
    card->rectTransform().Place({0.5f, 1.0f}, {0.0f, -AboveBottom}, {Width, Height}, {0.5f, 1.0f});
    Text* text = UIFactory::CreateText(card->gameObject, "TextMessage", "", 46.0f, UIPalette::TextLight);
    text->raycastTarget = false;
    text->rectTransform().Stretch(30.0f, 10.0f, 30.0f, 10.0f);
    auto* notice = canvas->gameObject->AddComponent<ShortNotice>();
    notice->TextMessage = text;
    return notice;
}

}

void ShortNotice::Show(const std::string& message)
{
    World& world = World::Current();
    // The notice is inactive between messages, so a search of active objects alone would miss it
    // and build a second canvas.
    GameObject* existing = world.FindIncludingInactive(ObjectName);
    ShortNotice* notice = existing ? existing->GetComponent<ShortNotice>() : Build(world);
    Log::Info("[Notice] " + message);
    notice->TextMessage->text = message;
    // A message that replaces another gets its full time, not what was left of the old one.
    notice->shownFor = 0.0f;
    notice->gameObject->SetActive(true);
}

void ShortNotice::Update()
{
    shownFor += Time::unscaledDeltaTime();
    if (shownFor >= ShownSeconds)
        gameObject->SetActive(false);
}
