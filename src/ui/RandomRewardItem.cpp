/*
 * Switches a wheel cell's optional overlays and records the claim, which makes the wheel skip the
 * cell.
 */
#include "ui/RandomRewardItem.h"

#include "engine/core/GameObject.h"

void RandomRewardItem::SetSelected(bool selected)
{
    if (ObjSelected)
        ObjSelected->SetActive(selected);
}

void RandomRewardItem::SetClaimed(bool claimed)
{
    IsClaimed = claimed;
    if (ObjClaimed)
        ObjClaimed->SetActive(claimed);
}
