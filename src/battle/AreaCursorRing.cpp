/*
 * Creates the cursor's object and, below it, two nested ring sprites, of which AreaCursor gets
 * only the outer one. The inner edge is that ring's child, so AreaCursor can move and hide both
 * through one object.
 */
#include "battle/AreaCursorRing.h"

#include "battle/AreaCursor.h"
#include "battle/BattleTemplates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Wider than the drag's ring on its target (2.6), so both show while picking.
constexpr float CursorRingSize = 3.3f;
constexpr float CursorEdgeSize = 3.05f;

SpriteRenderer* AddCursorRing(World& world, GameObject* parent, const char* name, float size, const Color& color)
{
    SpriteRenderer* ring = world.CreateGameObject(name, parent)->AddComponent<SpriteRenderer>();
    ring->sprite = &SpriteLibrary::Ring();
    ring->size = glm::vec2(size);
    ring->color = color;
    ring->sortingLayerName = BattleTemplates::LayerArrow;
    return ring;
}

}

AreaCursor* AreaCursorRing::Build(World& world)
{
    GameObject* object = world.CreateGameObject("AreaCursor");
    AreaCursor* cursor = object->AddComponent<AreaCursor>();
    SpriteRenderer* ring = AddCursorRing(world, object, "Ring", CursorRingSize, Color::White());
    AddCursorRing(world, ring->gameObject, "Edge", CursorEdgeSize, Color(0.08f, 0.1f, 0.2f, 0.5f));
    cursor->Ring = ring;
    // Only the ring is switched off; the cursor's object is left on, since its Update shows the
    // ring at the first key.
    ring->gameObject->SetActive(false);
    return cursor;
}
