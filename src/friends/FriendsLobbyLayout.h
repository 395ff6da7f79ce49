#pragma once

class GameObject;
class UIPanelFriendsLobby;

// "PanelFriendsLobby": the room's code, its seats ("Seat1".."Seat4"), the colour swatches
// ("Colours/ButtonColour0".."7"), ButtonReady, ButtonStart and ButtonLeave.
namespace FriendsLobbyLayout {
UIPanelFriendsLobby* Build(GameObject* canvas);
}
