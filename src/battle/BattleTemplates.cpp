#include "battle/BattleTemplates.h"

#include "battle/Area.h"
#include "battle/Tower.h"
#include "battle/Unit.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "ui/GameArt.h"

namespace {

constexpr float UnitSize = 0.8f;
constexpr float ShieldSize = 0.55f;
constexpr float UnitRimSize = 0.62f;
// Tower art is sized in the tower's own units: the area scales the tower by about 0.11.
constexpr glm::vec2 TowerArtSize{5.4f, 6.75f};
constexpr glm::vec2 FlagArtSize{3.0f, 2.25f};
constexpr glm::vec3 FlagPlace{0.3f, 0.0f, 6.2f};
// The area turns the tower -90 degrees about x; art turned back stands in the view plane.
constexpr glm::vec3 FacingView{90.0f, 0.0f, 0.0f};

// Made inactive, so that their components wake once the references are filled.
GameObject* Inactive(World& world, const char* name, GameObject* parent)
{
    GameObject* object = world.CreateGameObject(name, parent);
    object->SetActive(false);
    return object;
}

SpriteRenderer* AddSprite(GameObject* object, const Sprite& sprite, glm::vec2 size, const char* layer)
{
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = &sprite;
    renderer->size = size;
    renderer->sortingLayerName = layer;
    return renderer;
}

GameObject* MakeUnit(World& world, GameObject* parent)
{
    GameObject* object = Inactive(world, "Unit", parent);
    Unit* unit = object->AddComponent<Unit>();
    GameObject* body = world.CreateGameObject("Body", object);
    unit->MeshRenderer = AddSprite(body, SpriteLibrary::Circle(), glm::vec2(UnitSize), BattleTemplates::LayerUnits);
    GameObject* shield = world.CreateGameObject("Shield", object);
    unit->Renderer = AddSprite(shield, SpriteLibrary::Ring(), glm::vec2(ShieldSize), BattleTemplates::LayerUnits);
    unit->Renderer->color = Color(0.85f, 0.97f, 1.0f, 0.95f);
    unit->Renderer->sortingOrder = 1;
    shield->SetActive(false);
    unit->ObjShield = shield;
    // Under the body, so that the figure stands inside its ring.
    GameObject* rim = world.CreateGameObject("Rim", object);
    unit->RimRenderer = AddSprite(rim, SpriteLibrary::Ring(), glm::vec2(UnitRimSize), BattleTemplates::LayerUnits);
    unit->RimRenderer->sortingOrder = -1;
    rim->SetActive(false);
    return object;
}

GameObject* MakeTower(World& world, GameObject* parent)
{
    GameObject* object = Inactive(world, "Tower", parent);
    Tower* tower = object->AddComponent<Tower>();
    GameObject* building = world.CreateGameObject("Building", object);
    building->transform.localEulerAngles = FacingView;
    AddSprite(building, GameArt::Tower(), TowerArtSize, BattleTemplates::LayerTowers)->pivot = {0.5f, 0.0f};
    GameObject* flag = world.CreateGameObject("Flag", object);
    flag->transform.localEulerAngles = FacingView;
    flag->transform.localPosition = FlagPlace;
    tower->FlagRenderer = AddSprite(flag, GameArt::Flag(), FlagArtSize, BattleTemplates::LayerTowers);
    tower->FlagRenderer->pivot = {0.0f, 0.0f};
    tower->FlagRenderer->sortingOrder = 1;
    tower->ObjFlag = flag;
    return object;
}

GameObject* MakeTextCount(World& world, GameObject* parent)
{
    GameObject* object = Inactive(world, "TextCount", parent);
    TextLabel* label = object->AddComponent<TextLabel>();
    label->size = 0.55f;
    label->bold = true;
    label->outlineColor = Color(0.0f, 0.0f, 0.0f, 0.7f);
    label->sortingLayerName = BattleTemplates::LayerLabels;
    return object;
}

}

void BattleTemplates::Register(World& world)
{
    // The map under the towers changes only when an area's colour does.
    SortingLayers::Set({"Background", LayerLand, LayerTerritories, LayerTowers, LayerUnits, "Default", LayerLabels,
                        LayerArrow, "Foreground"},
                       LayerTerritories);
    world.RegisterTemplate("Unit", MakeUnit);
    world.RegisterTemplate("MapParts/Tower", MakeTower);
    world.RegisterTemplate("MapParts/TextCount", MakeTextCount);
}

PolygonMath::Bounds BattleTemplates::TowerBounds()
{
    // The tower's local z is the view's y once the area turns it; the art stands on its pivot.
    const glm::vec2 scale{Area::TowerScale.x, Area::TowerScale.z};
    const glm::vec2 foot{Area::TowerOffset.x, Area::TowerOffset.y};
    const glm::vec2 flag = foot + glm::vec2(FlagPlace.x, FlagPlace.z) * scale;
    return {{foot.x - 0.5f * TowerArtSize.x * scale.x, foot.y},
            glm::max(foot + glm::vec2(0.5f * TowerArtSize.x, TowerArtSize.y) * scale, flag + FlagArtSize * scale)};
}
