#include "battle/Tower.h"

#include "battle/PaletteColor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ColorSettingsGlobal.h"

void Tower::Awake()
{
    if (!ObjFlag)
        return;
    StartPosition = ObjFlag->transform.localPosition;
    NeededScale = ObjFlag->transform.localScale;
}

void Tower::Update() { ApplyFlagColor(); }

void Tower::ApplyFlagColor()
{
    if (FlagRenderer)
        FlagRenderer->color = ToColor(ColorSettingsGlobal::Instance()->GetColor(GroupID).colorBuilding);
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
    else if (ObjFlag) {
        ObjFlag->transform.localScale = NeededScale;
        ObjFlag->transform.localPosition = StartPosition;
    }
}

Routine Tower::ShowFlag(bool /*show*/)
{
    if (!ObjFlag)
        co_return;
    Transform& flag = ObjFlag->transform;
    float t = 0.0f;
    while (t <= 1.0f) {
        t += Time::deltaTime() / FlagAnimationTime;
        flag.localScale = MathUtil::Lerp(glm::vec3(0.0f), NeededScale, t);
        flag.localPosition = MathUtil::Lerp(FlagRisePoint, StartPosition, t);
        co_await NextFrame{};
    }
}
