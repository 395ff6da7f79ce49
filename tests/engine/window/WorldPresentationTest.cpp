/*
 * Covers the path from a screen point to an object in the world and back to pixels. The camera
 * converts between the two spaces, Physics2D finds the collider under a world point by layer and
 * depth, and pointer events reach the components of the object that was hit. Simulated input is
 * seen through Input after the next World::Step, which gives each down or up state one frame. The
 * last test renders off-screen and samples pixels at world positions, using the same camera
 * conversion.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/window/Presentation.h"

#include <gtest/gtest.h>

namespace {

// Counts presses, releases and clicks apart, so a test can tell a release that made a click from
// one that did not.
struct PressRecorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

// The size is half of the visible height in world units: 8 shows 16 units from top to bottom.
Camera* MakeCamera(World& world, glm::vec3 position, float size)
{
    GameObject* object = world.CreateGameObject("Main Camera");
    object->transform.localPosition = position;
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
}

// The outline is in the object's own space: a square of 2 by 2 units centred on the given
// position, so at x = 3 it covers 2 to 4. The layer name is what the casts filter by.
GameObject* MakeSquareArea(World& world, const std::string& name, glm::vec3 at, const std::string& layer)
{
    GameObject* object = world.CreateGameObject(name);
    object->layer = layer;
    object->transform.localPosition = at;
    object->AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return object;
}

TEST(Camera, MapsScreenAndWorldBothWays)
{
    World world;
    Camera* camera = MakeCamera(world, {2, 3, -10}, 8);
    // The 540 x 960 view shows 16 units of height: 60 pixels a unit, centred on the camera.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60.0f);
    // The z given is a distance from the camera: 10 in front of z = -10 lands on z = 0.
    const glm::vec3 centre = camera->ScreenToWorldPoint({270, 480, 10});
    EXPECT_FLOAT_EQ(centre.x, 2.0f);
    EXPECT_FLOAT_EQ(centre.y, 3.0f);
    EXPECT_FLOAT_EQ(centre.z, 0.0f);
    // Screen y grows downwards, so pixel (0, 0) is the top left corner: 270 / 60 = 4.5 units left
    // of the camera and 480 / 60 = 8 above it.
    const glm::vec3 corner = camera->ScreenToWorldPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(corner.x, 2.0f - 4.5f);
    EXPECT_FLOAT_EQ(corner.y, 3.0f + 8.0f);
    // With the camera turned, a point away from the centre must survive the trip to the world and
    // back, which fails if only one direction applies the rotation.
    camera->transform().localEulerAngles.z = 30.0f;
    const glm::vec3 world3 = camera->ScreenToWorldPoint({100, 700, 10});
    const glm::vec3 back = camera->WorldToScreenPoint(world3);
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 700.0f, 1e-3f);
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Three colliders at different depths: the tower at z = -1, the area at 0 and the ground at 5. A
// smaller z is nearer, and the layer filter applies before the nearest is chosen, so leaving a
// layer out reveals what lies behind it.
TEST(Physics2D, CastsByLayerNearestFirst)
{
    World world;
    GameObject* ground = world.CreateGameObject("Ground");
    ground->layer = "Ground";
    ground->transform.localPosition = {0, 0, 5};
    ground->AddComponent<BoxCollider2D>()->size = {100, 100};
    GameObject* area = MakeSquareArea(world, "Area1", {0, 0, 0}, "Area");
    GameObject* tower = world.CreateGameObject("Tower");
    tower->layer = "Default";
    tower->transform.localPosition = {3, 0, -1};
    tower->AddComponent<CircleCollider2D>()->radius = 0.5f;

    struct Case {
        glm::vec2 point;
        LayerMask layers;
        GameObject* expected;
    };
    // The tower's circle has radius 0.5 around (3, 0): (3.2, 0.2) is about 0.28 away and hits,
    // (3.6, 0) is 0.6 away and misses. The empty mask does not shut out the tower's layer.
    const Case cases[] = {
        {{0.5f, 0.5f}, {"Area", "Ground"}, area},
        {{0.5f, 0.5f}, {"Ground"}, ground},
        {{5.0f, 5.0f}, {"Area", "Ground"}, ground},
        {{5.0f, 5.0f}, {"Area"}, nullptr},
        {{3.2f, 0.2f}, {}, tower},
        {{3.2f, 0.2f}, {"Area", "Ground"}, ground},
        {{3.6f, 0.0f}, {"Default"}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics2D::Raycast(c.point, c.layers).gameObject(), c.expected) << c.point.x << "," << c.point.y;

    // The area and the ground; the tower is too far to the side.
    EXPECT_EQ(Physics2D::RaycastAll({0.5f, 0.5f}).size(), 2u);
    // A ray from an origin meets only what lies at or beyond its depth, and measures from there.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray{{3.2f, 0.2f, -2.0f}}).gameObject(), tower);
    EXPECT_FLOAT_EQ(Physics2D::GetRayIntersection(Ray{{3.2f, 0.2f, -2.0f}}).distance, 1.0f);
    // Starting at z = -0.5 the ray is already past the tower at -1, so the next thing it meets is
    // the ground at 5.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray{{3.2f, 0.2f, -0.5f}}).gameObject(), ground);
    // The switch must show in the very next cast, with no world step in between.
    area->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0.5f}, {"Area"}).gameObject(), nullptr);
    area->SetActive(true);
    // Scaled and turned with its object.
    area->transform.localScale = {2, 1, 1};
    // Scaled, the square reaches 2 units along x and 1 along y; the quarter turn swaps them. So
    // (0.5, 1.8) is inside and (1.8, 0.5) outside, the reverse of what scaling alone would give.
    area->transform.localEulerAngles.z = 90.0f;
    EXPECT_EQ(Physics2D::Raycast({0.5f, 1.8f}, {"Area"}).gameObject(), area);
    EXPECT_EQ(Physics2D::Raycast({1.8f, 0.5f}, {"Area"}).gameObject(), nullptr);
}

TEST(Physics2D, EqualDepthGoesToTheLaterObject)
{
    World world;
    MakeSquareArea(world, "Under", {0, 0, 0}, "Area");
    GameObject* over = MakeSquareArea(world, "Over", {0.5f, 0, 0}, "Area");
    // At x = 0.6 both squares overlap, as Under covers -1 to 1 and Over -0.5 to 1.5. With the same
    // depth, the order of creation decides.
    EXPECT_EQ(Physics2D::Raycast({0.6f, 0.0f}, {"Area"}).gameObject(), over);
}

TEST(WorldPointer, PressAndReleaseGoToTheColliderPressed)
{
    World world;
    Camera* camera = MakeCamera(world, {0, 0, -10}, 5);
    GameObject* a = MakeSquareArea(world, "A", {0, 0, 0}, "Area");
    GameObject* b = MakeSquareArea(world, "B", {3, 0, 0}, "Area");
    auto* ra = a->AddComponent<PressRecorder>();
    auto* rb = b->AddComponent<PressRecorder>();
    // Pointer input is in screen pixels, so the world points are converted through the camera that
    // the pointer will be cast from.
    const glm::vec2 onA = glm::vec2(camera->WorldToScreenPoint({0.2f, 0.1f, 0}));
    const glm::vec2 onB = glm::vec2(camera->WorldToScreenPoint({3.1f, 0.1f, 0}));
    const glm::vec2 nowhere = glm::vec2(camera->WorldToScreenPoint({-3.0f, 3.0f, 0}));

    Input::SimulatePointerDown(onA);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(ra->downs, 1);
    Input::SimulatePointerMove(onB);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The down state lasts one frame, while the held state goes on until the release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::SimulatePointerUp(onB);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release belongs to the area pressed; the other one hears nothing; no click off A.
    EXPECT_EQ(ra->ups, 1);
    EXPECT_EQ(ra->clicks, 0);
    EXPECT_EQ(rb->downs + rb->ups + rb->clicks, 0);

    // Press and release arrive before a single step, as in a quick tap, and must still count as a
    // click.
    Input::SimulatePointerDown(onB);
    Input::SimulatePointerUp(onB);
    world.Step(0.016f);
    EXPECT_EQ(rb->clicks, 1);

    Input::SimulatePointerDown(nowhere);
    Input::SimulatePointerUp(nowhere);
    world.Step(0.016f);
    // One press on each area so far; the press on empty ground adds none.
    EXPECT_EQ(ra->downs + rb->downs, 2);
}

TEST(WorldPointer, ReleaseAfterThePressedObjectIsDestroyedIsSafe)
{
    World world;
    Camera* camera = MakeCamera(world, {0, 0, -10}, 5);
    GameObject* a = MakeSquareArea(world, "A", {0, 0, 0}, "Area");
    a->AddComponent<PressRecorder>();
    const glm::vec2 onA = glm::vec2(camera->WorldToScreenPoint({0, 0, 0}));
    Input::SimulatePointerDown(onA);
    world.Step(0.016f);
    // The object goes away while the pointer is still held on it, so the release finds its target
    // gone. The button state must clear all the same.
    world.Destroy(a);
    Input::SimulatePointerUp(onA);
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Keys, DownHeldAndUpFrames)
{
    World world;
    Input::SimulateKeyDown(KeyCode::F10);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F10));
    EXPECT_TRUE(Input::GetKey(KeyCode::F10));
    // A step without new key events ends the down state but leaves the key held.
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F10));
    EXPECT_TRUE(Input::GetKey(KeyCode::F10));
    Input::SimulateKeyUp(KeyCode::F10);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F10));
    EXPECT_FALSE(Input::GetKey(KeyCode::F10));
    // Names are matched here regardless of case, Enter is another name for Return, and an unknown
    // name gives an empty optional rather than a default key.
    EXPECT_EQ(KeyCodes::FromName("f10"), KeyCode::F10);
    EXPECT_EQ(KeyCodes::FromName("Enter"), KeyCode::Return);
    EXPECT_EQ(KeyCodes::FromName("F13"), std::nullopt);
}

// Pixels of the off-screen frame where each renderer stands.
TEST(WorldRendering, DrawsSpritesPolygonsAndLabelsInSortingOrder)
{
    World world;
    Camera* camera = MakeCamera(world, {0, 0, -10}, 8);
    camera->backgroundColor = Color::Rgb(0, 0, 255);

    GameObject* territory = world.CreateGameObject("Territory");
    auto* polygon = territory->AddComponent<PolygonRenderer>();
    // The top edge dips to (0, 0) in the middle, so at x = 0 the shape covers only y from -3 to 0.
    // A fill that ignored the dip would colour the sample at (0, 1).
    polygon->points = {{-4, -2}, {0, -3}, {4, -2}, {4, 2}, {0, 0}, {-4, 2}}; // not convex
    polygon->color = Color::Rgb(255, 0, 0);
    // No outline, so the samples meet nothing but the fill colour.
    polygon->outlineWidth = 0.0f;

    GameObject* disc = world.CreateGameObject("Disc");
    disc->transform.localPosition = {3, 0, 0};
    auto* sprite = disc->AddComponent<SpriteRenderer>();
    sprite->sprite = &SpriteLibrary::Circle();
    sprite->size = {2, 2};
    sprite->color = Color::Rgb(0, 255, 0);
    sprite->sortingOrder = 1;

    // Drawn first despite coming later: a lower layer.
    GameObject* back = world.CreateGameObject("Back");
    back->transform.localPosition = {-3, 2.5f, 0};
    auto* backSprite = back->AddComponent<SpriteRenderer>();
    backSprite->sprite = &SpriteLibrary::Square();
    backSprite->size = {2, 2};
    backSprite->color = Color::Rgb(255, 255, 0);
    // The square covers x from -4 to -2 and y from 1.5 to 3.5. At x = -3.5 the polygon's top edge
    // is at 1.75, so the sample at y = 1.6 lies in both shapes and the one at 3.2 in the square
    // alone.
    backSprite->sortingLayerName = "Background";

    GameObject* label = world.CreateGameObject("Label");
    label->transform.localPosition = {0, 5, 0};
    auto* text = label->AddComponent<TextLabel>();
    text->text = "42";
    text->size = 2.0f;
    text->color = Color::White();

    // Headless frames draw nothing; only an off-screen request does.
    world.Step(0.016f);
    world.Render();
    EXPECT_EQ(Presentation::Of(world).FramesDrawn(), 0u);
    const Bitmap frame = Presentation::Of(world).RenderOffscreen();
    EXPECT_EQ(Presentation::Of(world).FramesDrawn(), 1u);
    // The samples below use screen positions as pixel positions, which holds only if the frame is
    // as large as the screen.
    ASSERT_EQ(frame.width(), Screen::width());
    auto at = [&](glm::vec2 w) {
        const glm::vec3 s = camera->WorldToScreenPoint({w, 0});
        return frame.ColorAt(int(s.x), int(s.y));
    };
    EXPECT_EQ(at({0, 6.5f}).ToRgba8(), Color::Rgb(0, 0, 255).ToRgba8()); // background
    EXPECT_EQ(at({0, -1.5f}).ToRgba8(), Color::Rgb(255, 0, 0).ToRgba8()); // polygon
    EXPECT_EQ(at({0, 1.0f}).ToRgba8(), Color::Rgb(0, 0, 255).ToRgba8()); // its notch
    EXPECT_EQ(at({3, 0}).ToRgba8(), Color::Rgb(0, 255, 0).ToRgba8()); // sprite above polygon
    EXPECT_EQ(at({-3.5f, 1.6f}).ToRgba8(), Color::Rgb(255, 0, 0).ToRgba8()); // background layer under it
    EXPECT_EQ(at({-3.5f, 3.2f}).ToRgba8(), Color::Rgb(255, 255, 0).ToRgba8());
    // The label puts white pixels around its anchor.
    int white = 0;
    const glm::vec3 s = camera->WorldToScreenPoint({0, 5, 0});
    // Searches 80 by 60 pixels around the anchor, which is at (270, 180). Only fully white pixels
    // count, and the low limit of 50 keeps the check independent of the exact glyph shapes.
    for (int y = int(s.y) - 30; y < int(s.y) + 30; ++y)
        for (int x = int(s.x) - 40; x < int(s.x) + 40; ++x)
            white += frame.ColorAt(x, y).ToRgba8() == 0xFFFFFFFFu;
    EXPECT_GT(white, 50);
}

}
