#pragma once
#include <glm/vec2.hpp>

class GameObject;
class Text;
class UIPanelFriendsJoin;

// "PanelFriendsJoin": the field of the code, Join, and what is under way or went wrong.
namespace FriendsJoinLayout {
UIPanelFriendsJoin* Build(GameObject* canvas);
// The loading dots, centred at that height, shown while the relay is being reached.
GameObject* Connecting(GameObject* card, float top);
// The line of news and errors across the card, from that height.
Text* Message(GameObject* card, float top, float cardWidth);
}
