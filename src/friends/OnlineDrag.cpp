/*
 * Turns a drag from one area to another into an order for the lockstep battle, and moves the arrow
 * meanwhile. A press sets the source, Update follows the pointer, and the release queues the order
 * and hands the arrow to HoldOrder until the order has been played. A drag and a held order never
 * run together: a press drops the held one, and a release ends the drag before holding.
 */
#include "friends/OnlineDrag.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "online/LockstepBattle.h"
#include "services/Vibrate.h"

bool OnlineDrag::Own(const Area* area) const
{
    return Battle && area && area->IsActivated && area->GroupID == Battle->LocalGroup() &&
           !Battle->ComputerPlays(Battle->LocalGroup());
}

Area* OnlineDrag::AreaAt(glm::vec2 screen, glm::vec3& point) const
{
    const Camera* camera = Gameplay->GameCamera;
    if (!camera)
        return nullptr;
    // Without a hit this point remains, so the arrow can still follow a finger off the board.
    point = camera->ScreenToWorldPoint({screen, 0.0f});
    const RaycastHit2D hit =
        Physics2D::GetRayIntersection(camera->ScreenPointToRay(screen), LayerMask{"Area", "Ground"});
    if (!hit)
        return nullptr;
    // A hit on the ground gives a point but no area; the point is laid flat at depth 0.
    point = {hit.point, 0.0f};
    Area* area = hit.gameObject()->GetComponent<Area>();
    return area && area->IsActivated ? area : nullptr;
}

void OnlineDrag::OnPointerDown(const PointerEvent& event)
{
    glm::vec3 point;
    Area* pressed = AreaAt(event.position, point);
    if (!Gameplay->IsGameActive || !Own(pressed))
        return;
    from = pressed;
    over = nullptr;
    // The arrow passes to the new drag. The earlier order is already queued and is not cancelled.
    orderFrom = nullptr;
    Arrow::Instance()->Enable(true);
    Vibrate::Instance()->VibrateArea();
}

void OnlineDrag::OnPointerUp(const PointerEvent& event)
{
    if (!from)
        return;
    // The drag ends here, so each way out below leaves Update nothing to follow.
    Area* source = std::exchange(from, nullptr);
    // Where the finger lifts, which the last frame may not have seen.
    glm::vec3 point;
    Area* under = AreaAt(event.position, point);
    over = under != source ? under : nullptr;
    // The source is tested again because it may have changed hands during the drag.
    if (!over || !Own(source) || !Gameplay->IsGameActive) {
        Arrow::Instance()->Enable(false);
        return;
    }
    Battle->QueueLocalOrder(source, over);
    ++OrdersGiven;
    orderFrom = source;
    orderTo = over;
    // With the next turn 10 and a delay of 2 this is 13, and the arrow goes once NextTurn()
    // reaches 14.
    orderTurn = Battle->NextTurn() + online::LockstepBattle::InputDelayTurns + 1;
    orderSince = Time::unscaledTime();
}

void OnlineDrag::Update()
{
    if (from)
        FollowPointer();
    else if (orderFrom)
        HoldOrder();
}

void OnlineDrag::FollowPointer()
{
    Arrow* arrow = Arrow::Instance();
    if (!Own(from)) {
        // Lost while dragging: the drag stays open until the release, as on the board.
        over = nullptr;
        arrow->Enable(false);
        return;
    }
    arrow->Enable(true);
    glm::vec3 point;
    Area* under = AreaAt(Input::mousePosition(), point);
    over = under != from ? under : nullptr;
    arrow->SetPositions(from->transform().position(), point, over != nullptr, over);
    if (over)
        arrow->ShowForecast(from, over);
}

void OnlineDrag::HoldOrder()
{
    // A battle that is gone counts as played. The time limit frees the arrow when turns stop
    // coming, and unscaled time keeps it independent of the game's speed.
    const bool played = !Battle || Battle->NextTurn() > orderTurn;
    if (played || !Gameplay->IsGameActive || Time::unscaledTime() - orderSince > HoldSeconds) {
        Drop();
        return;
    }
    Arrow::Instance()->SetPositions(orderFrom->transform().position(), orderTo->transform().position(), true, orderTo);
}

void OnlineDrag::Drop()
{
    from = over = orderFrom = orderTo = nullptr;
    // OnDisable also comes here, possibly when the arrow no longer exists, and asking for the
    // instance must then be avoided.
    if (Arrow::HasInstance())
        Arrow::Instance()->Enable(false);
}

void OnlineDrag::OnDisable() { Drop(); }

void OnlineDrag::References(ReferenceVisitor& v) { v.Ref("Gameplay", Gameplay); }
