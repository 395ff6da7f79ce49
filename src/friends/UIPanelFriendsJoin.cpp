/*
 * Carries a room code from the input field to the session. The Join button and the end of an edit
 * both lead to OnButtonJoinClick, which reads the code again and either joins or puts the reason
 * in the session's message. Update shows that message, so a refusal made here and one set by the
 * session appear in the same text.
 */
#include "friends/UIPanelFriendsJoin.h"

#include "common/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "friends/FriendsSession.h"
#include "friends/RoomCodeEntry.h"

void UIPanelFriendsJoin::OnEnable()
{
    listeners.Add(ButtonClose, [this] {
        Session->Leave();
        Session->PanelFriends->Show();
    });
    listeners.Add(ButtonJoin, [this] { OnButtonJoinClick(); });
    // These listeners sit on the field, not in the panel's ButtonListeners, so they are cleared
    // separately here and in OnDisable. Left in place, they would add up with each enabling and
    // one Enter would join several times.
    InputCode->onEndEdit.RemoveAllListeners();
    // Enter in the field joins, as the button does, once the code is whole: the edit also ends
    // when the player presses elsewhere, halfway through.
    InputCode->onEndEdit.AddListener([this](const std::string& typed) {
        // The reason is dropped on purpose: a half-typed code gets no message until Join is
        // pressed.
        std::string error;
        if (IsShown() && RoomCodeEntry::Read(typed, error))
            OnButtonJoinClick();
    });
    // An invitation's code waits in the field; the player still presses Join.
    if (const Settings* settings = world().Service<Settings>(); settings && InputCode->text().empty())
        InputCode->SetTextWithoutNotify(settings->String(GameSettings::FriendsRoomCode));
    InputCode->ActivateInputField();
}

void UIPanelFriendsJoin::OnDisable()
{
    listeners.RemoveAll();
    InputCode->onEndEdit.RemoveAllListeners();
}

void UIPanelFriendsJoin::OnButtonJoinClick()
{
    std::string error;
    if (const std::optional<std::string> code = RoomCodeEntry::Read(InputCode->text(), error)) {
        // The field then shows the code as it was understood: " abcdef" becomes "ABCDEF".
        InputCode->SetTextWithoutNotify(*code);
        Session->Join(*code);
    } else {
        Session->SetMessage(error);
    }
}

void UIPanelFriendsJoin::Update()
{
    ButtonJoin->interactable = !Session->Busy();
    ObjConnecting->SetActive(Session->Busy());
    TextMessage->text = Session->Message();
}

void UIPanelFriendsJoin::References(ReferenceVisitor& v)
{
    v.Ref("ButtonClose", ButtonClose);
    v.Ref("ButtonJoin", ButtonJoin);
    v.Ref("InputCode", InputCode);
    v.Ref("TextMessage", TextMessage);
    v.Ref("ObjConnecting", ObjConnecting);
    v.Ref("Session", Session);
}
