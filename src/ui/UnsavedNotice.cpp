/*
 * Keeps a warning bar on screen while progress is unsaved. Follow() subscribes to the change
 * signal and also checks the current state, since a change made before subscribing sends nothing
 * more. Show() either rewords the existing bar or builds one; Hide() removes it.
 */
#include "ui/UnsavedNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "progress/UnsavedProgress.h"

namespace {
// Above every panel and advert.
constexpr int TopmostSortingOrder = 10'000;
}

void UnsavedNotice::Follow(World& world)
{
    UnsavedProgress& progress = UnsavedProgress::Of(world);
    // The handler holds a reference to world, so it must not run once that world is gone.
    progress.Changed.Add([&world](bool unsaved) { unsaved ? Show(world) : Hide(world); });
    if (progress.IsUnsaved())
        Show(world);
}

void UnsavedNotice::Show(World& world)
{
    const char* message = UnsavedProgress::Of(world).LastSaveFailed() ? SaveFailedMessage : Message;
    // This path must match the names given to the objects below; otherwise each call would build
    // another bar on top of the last.
    if (GameObject* shown = world.Find(std::string(ObjectName) + "/Bar/Text")) {
        shown->GetComponent<Text>()->text = message;
        return;
    }
    Canvas* canvas = UIFactory::CreateCanvas(world, ObjectName, TopmostSortingOrder);
    world.DontDestroyOnLoad(canvas->gameObject);
    Image* bar = UIFactory::CreatePanel(canvas->gameObject, "Bar", Color::Rgb(196, 40, 40), 4.0f);
    bar->raycastTarget = false; // a message, not a wall in front of the buttons under it
    bar->gameObject->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 12.0f}, {1040.0f, 130.0f}, {0.5f, 0.0f});
    Text* text = UIFactory::CreateText(bar->gameObject, "Text", message, 34.0f, Color::White());
    text->gameObject->GetComponent<RectTransform>()->Stretch(24.0f, 8.0f, 24.0f, 8.0f);
}

void UnsavedNotice::Hide(World& world)
{
    // Hidden at once, so that showing it again within the frame makes a new one.
    if (GameObject* notice = world.Find(ObjectName)) {
        notice->SetActive(false);
        world.Destroy(notice);
    }
}
