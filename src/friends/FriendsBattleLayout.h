#pragma once

class FriendsBattle;
class FriendsSession;
class GameplayManager;
class HUD;
class MenuPassage;

// The online battle's parts on the HUD's canvas: "OnlineDrag" (the layer that takes the drags,
// under everything), "ObjOnlineNotice" (news of the battle under the strength bar),
// "PanelFriendsLeave" and "PanelFriendsResult", and the FriendsBattle that runs them.
namespace FriendsBattleLayout {
FriendsBattle* Build(HUD& hud, GameplayManager& gameplay, MenuPassage& menu, FriendsSession& session);
}
