#include "battle/Tower.h"

#include "battle/PaletteColor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/GameArt.h"
#include "ui/GroupMarks.h"
#include "world/ColorSettingsGlobal.h"

void Tower::Awake()
{
    if (!ObjFlag)
        return;
    StartPosition = ObjFlag->transform.localPosition;
    NeededScale = ObjFlag->transform.localScale;
}

void Tower::Update() { ApplyFlagColor(); }

// A battle that ends mid-rise returns the tower with a tiny flag; the next area of the same owner
// plays no rise, so the flag would stay a dot for the whole battle.
void Tower::OnDisable() { PlaceFlag(); }

void Tower::PlaceFlag()
{
    if (!ObjFlag)
        return;
    ObjFlag->transform.localScale = NeededScale;
    ObjFlag->transform.localPosition = StartPosition;
}

void Tower::ApplyFlagColor()
{
    if (!FlagRenderer)
        return;
    const ColorSettingsGlobal* colors = ColorSettingsGlobal::Instance();
    FlagRenderer->color = ToColor(colors->GetColor(GroupID).colorBuilding);
    const FillPattern pattern = colors->GetPattern(GroupID);
    FlagRenderer->sprite = pattern == FillPattern::None ? &GameArt::Flag() : &GroupMarks::Flag(pattern);
}

void Tower::SetGroupID(int groupID)
{
    if (ObjFlag)
        ObjFlag->SetActive(groupID > 0);
    const int previous = GroupID;
    GroupID = groupID;
    ApplyFlagColor();
    if (groupID == previous)
        return;
    StopRoutine(coroutine);
    coroutine = {};
    // A routine needs a live owner; a hidden tower just shows its flag in place next time.
    if (isActiveAndEnabled())
        coroutine = StartRoutine(ShowFlag(true));
    else
        PlaceFlag();
}

Routine Tower::ShowFlag(bool /*show*/)
{
    if (!ObjFlag)
        co_return;
    Transform& flag = ObjFlag->transform;
    float t = 0.0f;
    while (t <= 1.0f) {
        // A frame of 0.1 s adds 0.2 to t.
        t += Time::deltaTime() / FlagAnimationTime;
        flag.localScale = MathUtil::Lerp(glm::vec3(0.0f), NeededScale, t);
        flag.localPosition = MathUtil::Lerp(FlagRisePoint, StartPosition, t);
        co_await NextFrame{};
    }
}
