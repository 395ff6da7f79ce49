/*
 * Paints a pointing hand in code and builds the hidden tutorial object that carries it. Build
 * hangs the arm under that object, sets its sprite to pivot on the fingertip, and turns the area
 * indices of the level data into area pointers. Those pointers come from MapsManager, so its
 * levels and their areas must exist before Build runs.
 */
#include "battle/TutorialHand.h"

#include "battle/BattleTemplates.h"
#include "battle/Tutorial.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/LevelSettings.h"
#include "world/MapsManager.h"
#include "world/WorldData.h"

namespace {

constexpr int Width = 128;
constexpr int Height = 170;
constexpr glm::vec2 Fingertip{44.0f, 6.0f};
// At the tutorial's scales (0.2 to 0.4) the hand is one to two world units tall.
constexpr float HandHeight = 5.0f;

// A white pointing hand with a dark rim, the index finger up; the fingertip is the pivot.
void PaintHand(Bitmap& bitmap)
{
    SpritePainter p(bitmap);
    // Grow widens a line by half its value on each side, and the rectangle is enlarged to match.
    // The whole dark hand at grow 10 is painted first and the white one over it, which leaves a
    // rim of 5 pixels and no dark seams between fingers.
    auto strokes = [&p](float grow, const Color& color) {
        p.Line({44, 22}, {44, 96}, 26 + grow, color); // index finger
        p.Line({68, 86}, {70, 104}, 24 + grow, color); // curled fingers
        p.Line({89, 92}, {91, 110}, 22 + grow, color);
        p.Line({107, 100}, {108, 116}, 20 + grow, color);
        p.Line({28, 124}, {12, 96}, 22 + grow, color); // thumb
        p.RoundedRect({30 - grow / 2, 92 - grow / 2}, {118 + grow / 2, 164 + grow / 2}, 26, color);
    };
    strokes(10, Color::Rgb(40, 44, 70));
    strokes(0, Color::White());
    p.RoundedRect({36, 140}, {112, 158}, 9, Color::Rgb(214, 222, 240)); // the cuff's shade
}

Sprite MakeHand() { return Sprite("TutorialHand", Width, Height, PaintHand); }

const Sprite& Hand()
{
    // Painted once, on first use; being static, it outlives the renderer that keeps its address.
    static const Sprite hand = MakeHand();
    return hand;
}

}

namespace TutorialHand {

Tutorial* Build(World& world, const WorldData& data)
{
    GameObject* object = world.CreateGameObject("Tutorial");
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    GameObject* arm = world.CreateGameObject("Arm", object);
    auto* renderer = arm->AddComponent<SpriteRenderer>();
    renderer->sprite = &Hand();
    // Keeps the bitmap's proportions: 5 * 128 / 170 is about 3.76 wide. HandHeight comes first so
    // that the division is done in floats.
    renderer->size = {HandHeight * Width / Height, HandHeight};
    // Bitmap rows count down from the top while the pivot counts up, hence the flip: (44, 6)
    // becomes about (0.34, 0.96).
    renderer->pivot = {Fingertip.x / Width, 1.0f - Fingertip.y / Height};
    renderer->sortingLayerName = BattleTemplates::LayerArrow;
    tutorial->arm = arm;

    // The first campaign map's first levels, in level order.
    if (!data.Maps.empty())
        for (int level = 0; level < Tutorial::TutorialLevels && level < static_cast<int>(data.Maps[0].Levels.size());
             ++level) {
            const auto& move = data.Maps[0].Levels[level].Tutorial;
            const LevelSettings* settings = MapsManager::Instance()->Level(0, level);
            TutorialItem item;
            if (move && settings && move->From < static_cast<int>(settings->Areas.size()) &&
                move->To < static_cast<int>(settings->Areas.size()))
                item = {settings->Areas[move->From], settings->Areas[move->To]};
            // Added even when the level has no usable move, so that the list index stays equal to
            // the level index.
            tutorial->itemsTutorial.push_back(item);
        }
    return tutorial;
}

}
