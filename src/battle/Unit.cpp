/*
 * Walks one pooled unit over a three-leg path between two areas and settles its fights on the way.
 * SetGroup and SetUnitData prepare it, MoveToArea starts the MoveToPoint routine, and Update looks
 * for opponents while the clock runs. A walk ends by landing, which is reported to the destination
 * area, or by dying; both take the unit off the shared walking list and return its object to the
 * pool. WalkSeconds repeats the path arithmetic without moving anything, so it has to change
 * together with MoveToPoint.
 */
#include "battle/Unit.h"

#include "battle/Area.h"
#include "battle/EventsManager.h"
#include "battle/GameplayManager.h"
#include "battle/OpponentSearch.h"
#include "battle/PaletteColor.h"
#include "battle/PoolManager.h"
#include "battle/UnitsManager.h"
#include "common/GroupIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "ui/GroupMarks.h"
#include "world/ColorSettingsGlobal.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;

float Heading(const glm::vec3& from, const glm::vec3& to) { return std::atan2(to.y - from.y, to.x - from.x); }

float LengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

// Close areas: the start point would lie beyond the end point, so the lanes start halfway.
glm::vec3 LaneStart(glm::vec3 posStart, glm::vec3 posEnd, glm::vec3 from)
{
    // For areas 3 apart and a LaneRadius of 2 at angle 0, the start lies at 2 and the end at 1;
    // the start moves back to 1.
    return LengthSquared(posEnd - from) < LengthSquared(posStart - from) ? (from + posStart) * 0.5f : posStart;
}
}

void Unit::SetGroup(int groupID)
{
    GroupID = groupID;
    // Clears the landing time left from the pooled unit's previous walk; MoveToPoint sets the new
    // one.
    LandsAt = -1.0;
    const UnitsManager::UnitData* look = UnitsManager::Instance()->LookOfGroup(groupID);
    if (!MeshRenderer)
        return;
    if (look)
        MeshRenderer->sprite = look->Mesh;
    const ColorSettingsGlobal* colors = ColorSettingsGlobal::Instance();
    MeshRenderer->color = ToColor(colors->GetColor(groupID).colorFighter);
    if (!RimRenderer)
        return;
    const FillPattern pattern = colors->GetPattern(groupID);
    // Switched both ways, since a reused unit may still wear the rim of its former group.
    RimRenderer->gameObject->SetActive(pattern != FillPattern::None);
    if (pattern == FillPattern::None)
        return;
    RimRenderer->sprite = &GroupMarks::UnitRim(pattern);
    // The group's lightest shade, so that the dark marks show around the darker body.
    RimRenderer->color = ToColor(colors->GetColor(groupID).colorArea);
}

void Unit::SetShield(bool needShield)
{
    if (ObjShield)
        ObjShield->SetActive(needShield);
    // Fights go by this flag, so a unit without a shield object can still be shielded.
    IsShielded = needShield;
}

void Unit::SetUnitData(bool needShield, float moveSpeed)
{
    SetShield(needShield);
    // MoveToPoint reads this once, when it works out its leg times; a later change does not affect
    // a walk under way.
    MoveSpeedCoof = moveSpeed;
}

void Unit::MoveToArea(Area* from, Area* to, float angle)
{
    Start = from;
    AreaDestination = to;
    const std::array<glm::vec3, 4> path = Path(from->transform().position(), to->transform().position(), angle);
    // The unit's object must be active by now, because a routine needs a live owner and the pool
    // hands objects out inactive.
    StartRoutine(MoveToPoint(path[1], path[2], path[3], 0.0f, path[0]));
}

std::array<glm::vec3, 4> Unit::Path(glm::vec3 fromPosition, glm::vec3 toPosition, float angle)
{
    const float theta = Heading(fromPosition, toPosition);
    const float a = angle * RadiansPerDegree;
    const glm::vec3 posStart{fromPosition.x + LaneRadius * std::cos(theta + a),
                             fromPosition.y + LaneRadius * std::sin(theta + a), 0.0f};
    // Mirrors the departure angle, so both ends lie on the same side of the line between the
    // areas. From (0, 0) to (10, 0) with radius 1 and angle 90, the lane runs from (0, 1) to (10,
    // 1).
    const float back = theta + std::numbers::pi_v<float> - a;
    const glm::vec3 posEnd{toPosition.x + LaneRadius * std::cos(back), toPosition.y + LaneRadius * std::sin(back),
                           0.0f};
    return {fromPosition, posStart, posEnd, toPosition};
}

float Unit::WalkSeconds(glm::vec3 from, glm::vec3 to, float angle, float timePerFeet)
{
    std::array<glm::vec3, 4> path = Path(from, to, angle);
    path[1] = LaneStart(path[1], path[2], path[0]);
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        length += glm::distance(path[i], path[i + 1]);
    // Leaves out MoveSpeedCoof, so a sped-up unit arrives sooner than this.
    return length * timePerFeet;
}

Routine Unit::MoveToPoint(glm::vec3 posStart, glm::vec3 posEnd, glm::vec3 posFinal, float /*timeToPosEnd*/,
                          glm::vec3 FromS)
{
    // The heading is taken backwards, from end to start. A walk to the right gives 180 - 270 =
    // -90, which turns a figure drawn facing up to the right.
    const float facing = Heading(posEnd, posStart) * DegreesPerRadian - 270.0f - (isRotate ? 90.0f : 0.0f);
    transform().localEulerAngles = {0.0f, 0.0f, facing};

    posStart = LaneStart(posStart, posEnd, FromS);

    speed1 = glm::distance(FromS, posStart) * timePerFeet;
    speed2 = glm::distance(posStart, posEnd) * timePerFeet;
    speed3 = glm::distance(posEnd, posFinal) * timePerFeet;
    // A factor of 2 halves the times; values of 1 or less leave them unchanged.
    if (MoveSpeedCoof > 1.0f) {
        speed1 /= MoveSpeedCoof;
        speed2 /= MoveSpeedCoof;
        speed3 /= MoveSpeedCoof;
    }

    LandsAt = Time::time() + speed1 + speed2 + speed3;
    const glm::vec3 points[4] = {FromS, posStart, posEnd, posFinal};
    const float durations[3] = {speed1, speed2, speed3};
    float t = 0.0f;
    for (int segment = 0; segment < 3; ++segment) {
        while (t <= 1.0f) {
            // A zero-length segment is passed in one frame.
            t += durations[segment] > 0.0f ? Time::deltaTime() / durations[segment] : 2.0f;
            transform().SetPosition(MathUtil::Lerp(points[segment], points[segment + 1], t));
            // On in the next step: a frame with the battle's clock held (a pause, an online
            // battle waiting for its turn) moves nothing and lands nobody.
            do
                co_await NextFrame{};
            while (Time::deltaTime() <= 0.0f);
        }
        // The excess over 1 is dropped, so a leg takes whole frames: one of 1 second at 0.3
        // seconds a frame needs four steps.
        t = 0.0f;
    }

    // Off the list before the area is told, so that its code no longer finds this unit walking.
    // The pool comes last, as the area is still handed the unit.
    LeaveWalkingList();
    AreaDestination->OnUnitReachedArea(this);
    PoolManager::Instance()->ReturnToPool(gameObject, "Unit");
}

void Unit::Update()
{
    // Units meet only as they move: a frame with the clock held changes nothing.
    if (Time::deltaTime() > 0.0f && encounterFrame != Time::frameCount())
        CheckOtherUnits();
}

// Returns true when nobody was met. A shield absorbs one encounter and is lost: two shielded units
// both walk on and no death is reported, while two unshielded ones both die with a single
// OnUnitDead call.
bool Unit::CheckOtherUnits()
{
    const WalkingUnits& walking = GameplayManager::Instance()->Units;
    // Often only one side has units on the road; then there is nobody to meet.
    if (walking.AllOfGroup(GroupID))
        return true;
    Unit* opponent = UnitsManager::Instance()->Opponents().FindOpponent(*this, walking.List());
    if (!opponent)
        return true;
    // Stamps both units, so that the opponent's own Update does not start a second fight this
    // frame.
    encounterFrame = opponent->encounterFrame = Time::frameCount();

    // Kept before SetShield clears the flag, because the outcome below still depends on it.
    const bool survived = IsShielded;
    if (survived)
        SetShield(false);
    else
        Die(opponent);
    if (opponent->IsShielded) {
        opponent->SetShield(false);
        if (survived)
            return false;
    } else {
        // This unit may already be back in the pool, but that merely deactivates it, so its
        // GroupID can still be read.
        opponent->Die(this);
    }
    GameplayManager::Instance()->OnUnitDead();
    return false;
}

void Unit::Die(const Unit* killer)
{
    PoolManager::Instance()->ReturnToPool(gameObject, "Unit");
    LeaveWalkingList();
    EventsManager::OnUnitFell->Invoke(GroupID);
    // Judged by the killer's group, so the player's own losses are not counted as kills.
    if (killer->GroupID == GroupIds::Player)
        CountPlayerKill();
}

void Unit::CountPlayerKill()
{
    Progress::game().KilledEnemyUnits += 1;
    MissionsManager::Instance()->IncrementMission(MissionType::DefeatEnemyUnits, 1);
}

void Unit::LeaveWalkingList()
{
    GameplayManager::Instance()->Units.Remove(*this);
    // Comes after the removal, as Forget expects a unit that has already left the walking list.
    UnitsManager::Instance()->Opponents().Forget(*this);
}
