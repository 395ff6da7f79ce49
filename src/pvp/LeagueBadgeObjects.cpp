/*
 * Creates one image for each league id from 1 to 13 in the same rectangle and returns league and
 * object pairs, from which PVPLeagueGameObject::ShowOnly later picks the one to show.
 */
#include "pvp/LeagueBadgeObjects.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "pvp/LeagueBadges.h"
#include "ui/Layout.h"

#include <string>

namespace LeagueBadgeObjects {

std::vector<PVPLeagueGameObject> Build(GameObject* parent, glm::vec2 topLeft, float size)
{
    std::vector<PVPLeagueGameObject> badges;
    // Starting at Bronze3 leaves NONE without a badge; the id also names the object, as in
    // "League7" for Gold3.
    for (int id = static_cast<int>(PVPLeague::Bronze3); id <= static_cast<int>(PVPLeague::GrandMaster); ++id) {
        const PVPLeague league = static_cast<PVPLeague>(id);
        Image* badge = UIFactory::CreateImage(parent, "League" + std::to_string(id), &LeagueBadges::Of(league));
        Layout::At(badge, topLeft, glm::vec2(size));
        badge->gameObject->SetActive(false);
        badges.push_back({league, badge->gameObject});
    }
    return badges;
}

}
