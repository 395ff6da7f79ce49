/*
 * Hides the question on either button; only ButtonLeave goes on to call LeaveBattle, which must be
 * filled by then, since calling an empty std::function throws.
 */
#include "friends/UIPanelFriendsLeave.h"

#include "engine/core/ReferenceVisitor.h"

void UIPanelFriendsLeave::OnEnable()
{
    listeners.Add(ButtonLeave, [this] {
        Hide();
        LeaveBattle();
    });
    listeners.Add(ButtonStay, [this] { Hide(); });
}

void UIPanelFriendsLeave::References(ReferenceVisitor& v)
{
    v.Ref("ButtonLeave", ButtonLeave);
    v.Ref("ButtonStay", ButtonStay);
    v.Ref("LeaveBattle", LeaveBattle);
}
