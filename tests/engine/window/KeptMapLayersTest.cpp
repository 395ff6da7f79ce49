/*
 * Checks the map layers that the painter keeps as pictures between frames, by two measures: how
 * many pictures a frame redraws, and whether its pixels equal those of a frame drawn with nothing
 * kept. A small map is set up once and a list of changes is applied to it, each followed by one
 * frame on the long-lived backend and one on a new backend. The world is not stepped between
 * changes, so drawing alone has to notice them.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Painter.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/Presentation.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A map of two territories on land under a unit, the map's layers kept between frames.
struct MapScene {
    World world;
    Camera* camera = nullptr;
    PolygonRenderer* land = nullptr;
    PolygonRenderer* west = nullptr;
    PolygonRenderer* east = nullptr;
    SpriteRenderer* unit = nullptr;

    MapScene()
    {
        // Layers are drawn in this order, so the unit lies over the territories. Those up to the
        // layer named last are kept; the unit's layer is above it and is drawn afresh.
        SortingLayers::Set({"Land", "Territories", "Units"}, "Territories");
        GameObject* eye = world.CreateGameObject("Camera");
        eye->transform.localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 8;
        land = Polygon("Land", {{-4.5f, -7}, {4.5f, -7}, {4.5f, 7}, {-4.5f, 7}}, Color::Rgb(200, 190, 150));
        west = Polygon("Territories", {{-4, -3}, {0, -3}, {0, 3}, {-4, 3}}, Color::Rgb(47, 125, 246));
        east = Polygon("Territories", {{0, -3}, {4, -3}, {4, 3}, {0, 3}}, Color::Rgb(232, 56, 61));
        GameObject* walker = world.CreateGameObject("Unit");
        walker->transform.localPosition = {-2, 0, 0};
        unit = walker->AddComponent<SpriteRenderer>();
        unit->sprite = &SpriteLibrary::Circle();
        unit->size = {1, 1};
        unit->sortingLayerName = "Units";
        world.Step(0.016f);
    }

    // The layer name doubles as the object's name, so both territories are objects called
    // Territories.
    PolygonRenderer* Polygon(const char* layer, std::vector<glm::vec2> points, Color color)
    {
        auto* shape = world.CreateGameObject(layer)->AddComponent<PolygonRenderer>();
        shape->points = std::move(points);
        shape->color = color;
        shape->sortingLayerName = layer;
        return shape;
    }
};

// Draws the world as it stands and reads the pixels once the frame has ended. What is reused
// depends on the backend passed in: the same one can copy its kept pictures, a new one has none.
Bitmap KeptFrame(World& world, OffscreenBackend& backend)
{
    Presentation::Of(world).DrawFrame(*backend.BeginFrame());
    backend.EndFrame();
    return backend.ReadPixels();
}

}

// The kept pictures of the map must never be stale: whatever one is drawn from changes, the next
// frame draws it again and shows what a frame drawn from scratch shows; while nothing of them
// changes, they are only copied.
TEST(KeptMapLayers, DrawnAgainExactlyWhenWhatTheyShowChanges)
{
    MapScene scene;
    OffscreenBackend backend(Screen::width(), Screen::height(), 1);
    ASSERT_TRUE(backend.Valid());
    // This reference is used for the whole test, which relies on the backend handing out the same
    // painter for each frame.
    Painter& painter = *backend.BeginFrame();
    KeptFrame(scene.world, backend);
    const std::uint64_t first = painter.KeptDrawings();
    KeptFrame(scene.world, backend);
    EXPECT_EQ(painter.KeptDrawings(), first) << "nothing changed";

    // The kept layers are "Default" (nothing but the sea), "Land" and "Territories", each a
    // picture over the one before: a change redraws its layer's picture and those above it.
    struct Change {
        const char* what;
        std::function<void()> apply;
        // How many kept pictures must be redrawn: 1 for a change in Territories, 2 for Land and
        // the layer above it, 3 for the camera, 0 for the unit.
        int pictures;
    };
    // The changes add up, so their order counts: a territory is hidden before it is shown again,
    // and a pattern must be on before its colour can matter.
    const Change changes[] = {
        {"a territory's colour", [&] { scene.east->color = Color::Rgb(245, 199, 36); }, 1},
        {"a territory's alpha", [&] { scene.east->color.a = 0.5f; }, 1},
        {"a territory's outline", [&] { scene.west->outlineWidth = 0.2f; }, 1},
        {"a territory's outline colour", [&] { scene.west->outlineColor = Color::Black(); }, 1},
        {"a territory's shape",
         [&] {
             scene.west->points[0] = {-4, -5};
         },
         1},
        {"a territory moved", [&] { scene.west->transform().localPosition.y = 1; }, 1},
        {"a territory hidden", [&] { scene.east->gameObject->SetActive(false); }, 1},
        {"a territory shown again", [&] { scene.east->gameObject->SetActive(true); }, 1},
        {"the land's colour", [&] { scene.land->color = Color::Rgb(150, 150, 150); }, 2},
        {"the order inside a layer", [&] { scene.west->sortingOrder = 2; }, 1},
        {"the camera moved", [&] { scene.camera->transform().localPosition.x = 1; }, 3},
        {"the camera turned", [&] { scene.camera->transform().localEulerAngles.z = 10; }, 3},
        {"the camera zoomed", [&] { scene.camera->orthographicSize = 9; }, 3},
        {"the sea's colour", [&] { scene.camera->backgroundColor = Color::Rgb(10, 20, 30); }, 3},
        {"a unit walked", [&] { scene.unit->transform().localPosition.x = 2; }, 0},
        {"a unit's colour", [&] { scene.unit->color = Color::Rgb(0, 255, 0); }, 0},
        {"a territory disabled", [&] { scene.west->SetEnabled(false); }, 1},
        {"a territory's pattern", [&] { scene.east->pattern = FillPattern::Dots; }, 1},
        {"a pattern's colour", [&] { scene.east->patternColor = Color::Rgb(20, 30, 40); }, 1},
        {"a territory's pattern gone", [&] { scene.east->pattern = FillPattern::None; }, 1},
    };
    for (const Change& change : changes) {
        // Read before the change, so the difference is the work of this one frame.
        const std::uint64_t before = painter.KeptDrawings();
        change.apply();
        const Bitmap kept = KeptFrame(scene.world, backend);
        EXPECT_EQ(painter.KeptDrawings(), before + change.pictures) << change.what;
        // A new backend for each change has to draw everything, so a stale picture in the other
        // shows up as differing pixels even where the count is right.
        OffscreenBackend fresh(Screen::width(), Screen::height(), 1);
        EXPECT_EQ(kept.Pixels(), KeptFrame(scene.world, fresh).Pixels()) << change.what;
    }
}
