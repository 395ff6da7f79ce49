/*
 * Passes button presses to the FriendsSession and, on each Update, copies the session's busy state
 * and message into the widgets. The panel stores nothing about the connection itself.
 */
#include "friends/UIPanelFriends.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "friends/FriendsSession.h"

void UIPanelFriends::OnEnable()
{
    listeners.Add(ButtonClose, [this] { Session->Leave(); });
    listeners.Add(ButtonCreate, [this] { Session->Create(); });
    listeners.Add(ButtonJoin, [this] {
        // The join panel shows the session's message too, so an old one is cleared before that
        // panel opens.
        Session->SetMessage({});
        Hide();
        Session->PanelJoin->Show();
    });
}

void UIPanelFriends::Update()
{
    ButtonCreate->interactable = !Session->Busy();
    ButtonJoin->interactable = !Session->Busy();
    ObjConnecting->SetActive(Session->Busy());
    TextMessage->text = Session->Message();
}

void UIPanelFriends::References(ReferenceVisitor& v)
{
    v.Ref("ButtonClose", ButtonClose);
    v.Ref("ButtonCreate", ButtonCreate);
    v.Ref("ButtonJoin", ButtonJoin);
    v.Ref("TextMessage", TextMessage);
    v.Ref("ObjConnecting", ObjConnecting);
    v.Ref("Session", Session);
}
