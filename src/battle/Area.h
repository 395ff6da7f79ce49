#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "world/AISettings.h"

#include <array>
#include <climits>
#include <vector>

#include <glm/glm.hpp>

class PolygonRenderer;
class TextLabel;
class Tower;
class Unit;
struct ColorSettings;

// One territory of a level: a tower, a unit count and an owner. It produces units, sends its whole
// garrison in waves on an order, and changes owner when foreign units bring its count to zero.
class Area : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // Lane angles in degrees for a wave of 1 to 5 units, in launch order.
    static const std::array<std::vector<float>, 5> Angles;

    static constexpr float WaveInterval = 0.25f;
    static constexpr int MaxWaveSize = 5;
    static constexpr glm::vec3 TowerOffset{-0.43f, 0.43f, 0.0f};
    static constexpr glm::vec3 TowerScale{0.1101957f, 0.08424899f, 0.1101957f};

    class Tower* Tower = nullptr;
    bool IsActivated = false;
    TextLabel* TextCount = nullptr;
    PolygonRenderer* AreaRenderer = nullptr;
    // Where the count label stands, from the area's position: scene data, fitted to the shape.
    glm::vec3 TextOffset{0.65f, -0.65f, 0.0f};
    int GroupID = 0;
    int UnitsCount = 0;
    int MaxUnitsCount = 50;
    bool isDrag = false;
    int GroupIDReserv = INT_MIN; // the designed owner; INT_MIN until recorded
    AISettings aISettings;
    glm::vec3 lastMousePosition{0.0f};
    Area* lastAreaOver = nullptr;
    bool IsAutoGanerate = true;
    float timeOffAutoGanerate = 0.0f;
    RoutineHandle sendCoroutine;
    bool IsSennding = false;
    float spawnTimer = 0.0f;

    // Its Update runs only while it is in play: a map holds every level's areas.
    Area() { SetUpdating(IsActivated); }

    bool IsMaxUnits() const { return UnitsCount >= MaxUnitsCount; }
    ColorSettings colorSettings() const;

    void Init();
    void Init(int groupID);
    void Activate(bool activate);
    void Reset();
    void SetGroup(int groupID);
    void SetAreaColor(bool first);
    void SendUnitsToArea(Area* area);
    void OnUnitReachedArea(Unit* unit);
    void SetEnemySettings(Unit* unit);
    void SetUnitsCount();
    // The shape's colour as the world paints it between battles.
    // The shape in a colour and, with colour-blind groups, the pattern of patternGroup.
    void SetShapeColor(const glm::vec4& color, int patternGroup);
    void SetShapeAlpha(float alpha);

    // The drag from one of the player's areas: press here, release anywhere.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    // The player's order at the end of a pick (a drag's release, the keys' second press): the
    // tutorial hand goes, and the garrison leaves for an active target. False when none.
    bool OrderTo(Area* target);

    void Start() override;
    void Update() override;

    void References(ReferenceVisitor& v) override { v.Ref("AreaRenderer", AreaRenderer); }

private:
    Routine SendUnitsToAreaCoroutine(Area* target);
    void StopSending();
    void ShowCount();
    void UpdateDrag();
};
