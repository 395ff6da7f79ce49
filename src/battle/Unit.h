#pragma once
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class Area;
class GameObject;
class SpriteRenderer;

// One fighter walking from its source area to a target area on a three-segment path; it fights
// the first foreign unit it comes close to and hands itself to the target on arrival.
class Unit : public Component {
public:
    static constexpr float FightDistance = 0.2f;
    static constexpr float LaneRadius = 2.0f;
    static constexpr float DefaultTimePerFeet = 1.15f;

    // First, beside the component's own fields: the frame's passes over the walking units read
    // these, and together they share a cache line.
    int GroupID = 0;

private:
    friend class FightGrid;
    // Where the fight grid keeps this unit in the current frame.
    std::uint32_t fightEntry = 0;
    std::uint32_t fightGeneration = 0;
    // The frame of the unit's last encounter: a unit fights once a frame, so two shields that
    // break together meet again on the next frame.
    std::uint64_t encounterFrame = 0;

public:
    SpriteRenderer* MeshRenderer = nullptr; // the body, in the group's hero look and fighter colour
    SpriteRenderer* Renderer = nullptr;
    // A ring in the group's pattern around the body, shown only with colour-blind groups.
    SpriteRenderer* RimRenderer = nullptr;
    float MoveSpeed = 5.0f;
    float timePerFeet = DefaultTimePerFeet; // seconds per world unit of path
    Area* AreaDestination = nullptr;
    Area* Start = nullptr;
    std::vector<glm::vec3> poins;
    // Durations in seconds of the three path segments.
    float speed1 = 0.0f;
    float speed2 = 0.0f;
    float speed3 = 0.0f;
    float scale = 0.15f;
    bool isRotate = false;
    GameObject* ObjShield = nullptr;
    bool IsShielded = false;
    float MoveSpeedCoof = 1.0f;
    // The battle time at which the walk under way ends; negative when the unit was not sent on one.
    double LandsAt = -1.0;

    void SetGroup(int groupID);
    void SetShield(bool needShield);
    void SetUnitData(bool needShield, float moveSpeed);
    void MoveToArea(Area* from, Area* to, float angle);
    // The corners of the walk from one area's position to another's on a lane (an angle off the
    // straight line), as MoveToArea and MoveToPoint walk it.
    static std::array<glm::vec3, 4> Path(glm::vec3 from, glm::vec3 to, float angle);
    // How long that walk takes at a pace of seconds per world unit.
    static float WalkSeconds(glm::vec3 from, glm::vec3 to, float angle, float timePerFeet);
    Routine MoveToPoint(glm::vec3 posStart, glm::vec3 posEnd, glm::vec3 posFinal, float timeToPosEnd, glm::vec3 FromS);
    // The fight test of this frame; true when the unit met nobody.
    bool CheckOtherUnits();
    // An enemy or neutral unit taken out by one of the player's, on the way or at an area.
    static void CountPlayerKill();

    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("MeshRenderer", MeshRenderer);
        v.Ref("Renderer", Renderer);
        v.Ref("RimRenderer", RimRenderer);
        v.Ref("ObjShield", ObjShield);
    }

private:
    void Die(const Unit* killer);
    void LeaveWalkingList();
};
