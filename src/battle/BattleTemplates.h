#pragma once
#include "world/PolygonMath.h"

class World;

// The battle's pooled templates, instantiated by resource path: "Unit", "MapParts/Tower" and
// "MapParts/TextCount"; also the drawing layers they use.
class BattleTemplates {
public:
    static constexpr const char* LayerLand = "Land";
    static constexpr const char* LayerTerritories = "Territories";
    static constexpr const char* LayerTowers = "Towers";
    static constexpr const char* LayerUnits = "Units";
    static constexpr const char* LayerLabels = "Labels";
    static constexpr const char* LayerArrow = "Arrow";

    static void Register(World& world);
    // The box an area's tower and its raised flag cover, from the area's position.
    static PolygonMath::Bounds TowerBounds();
};
