#pragma once
class GameObject;
class UIPanelPortal;

// The portal's card view: the point the cards fly out from, the groups of 1, 3 and 10 cards
// (each card a hero in its quality frame with its name and the duplicate badge) and the hint
// to tap on.
namespace PortalCardLayout {

void BuildGroups(GameObject* view, UIPanelPortal& portal, float width, float portalCentre);

}
