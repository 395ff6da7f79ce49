#pragma once

class GameObject;
class PanelUserInfo;

// The profile panel "PanelUserInfo": the name field "InputUserName", the id, the records, the
// league badge and the last replays ("Card/Replays/Row0"..). Built hidden.
namespace UserInfoLayout {

PanelUserInfo* Build(GameObject* canvas);

}
