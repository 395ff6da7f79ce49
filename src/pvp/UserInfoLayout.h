#pragma once

class GameObject;
class PanelUserInfo;

// The profile panel "PanelUserInfo": the name field "InputUserName", the id, the records and the
// league badge. Built hidden.
namespace UserInfoLayout {

PanelUserInfo* Build(GameObject* canvas);

}
