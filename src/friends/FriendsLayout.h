#pragma once

class FriendsSession;
class GameObject;

// The screens of games with friends on the menu's canvas: "PanelFriends" (create or join),
// "PanelFriendsJoin" (the code) and "PanelFriendsLobby" (the room), and the session behind them.
namespace FriendsLayout {
FriendsSession* Build(GameObject* canvas);
}
