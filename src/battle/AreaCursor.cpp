/*
 * Turns key presses into the same orders as a drag: Current is the area under the ring, Picked the
 * source of a pending order. Update works in a fixed order: it gives way to the pointer or the
 * battle's end, drops areas that no longer qualify, acts on the keys, then redraws ring and arrow
 * from the resulting state. The Arrow is shared with the pointer's drag, so it is hidden from here
 * only when a pick was open. An order leaves through Press, which passes it to OrderTo of the
 * picked area.
 */
#include "battle/AreaCursor.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/PaletteColor.h"
#include "common/GroupIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/NearestInDirection.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "services/Vibrate.h"
#include "world/ColorSettingsGlobal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool IsPlayersArea(const Area* area) { return area && area->IsActivated && area->GroupID == GroupIds::Player; }

bool CursorShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

}

std::vector<Area*> AreaCursor::OwnAreas() const
{
    std::vector<Area*> own;
    for (Area* area : GameplayManager::Instance()->Areas)
        if (IsPlayersArea(area))
            own.push_back(area);
    return own;
}

bool AreaCursor::CancelPick()
{
    if (!Picked)
        return false;
    Picked = nullptr;
    Arrow::Instance()->Enable(false);
    return true;
}

void AreaCursor::Clear()
{
    CancelPick();
    shown = false;
    Current = nullptr;
    if (Ring)
        Ring->gameObject->SetActive(false);
}

void AreaCursor::Move(glm::vec2 direction)
{
    // Both lists grow together, so the index found among the points also names the area.
    std::vector<Area*> areas;
    std::vector<glm::vec2> points;
    for (Area* area : GameplayManager::Instance()->Areas)
        if (area->IsActivated) {
            areas.push_back(area);
            points.emplace_back(area->transform().position());
        }
    // Needs a Current; Update calls this only when there is one.
    const glm::vec2 from{Current->transform().position()};
    if (const std::optional<std::size_t> next = NearestInDirection::Pick(from, direction, points))
        Current = areas[*next];
}

void AreaCursor::Cycle(int by)
{
    const std::vector<Area*> own = OwnAreas();
    if (own.empty())
        return;
    const auto at = std::find(own.begin(), own.end(), Current);
    // Signed, and added before the remainder, so that stepping back from the first area wraps:
    // with three areas, (0 - 1 + 3) % 3 is 2, the last.
    const auto count = static_cast<std::ptrdiff_t>(own.size());
    // From an area not the player's, Tab goes to the first own one and Shift+Tab to the last.
    const std::ptrdiff_t index = at == own.end() ? (by > 0 ? 0 : count - 1) : ((at - own.begin()) + by + count) % count;
    Current = own[static_cast<std::size_t>(index)];
}

void AreaCursor::Press()
{
    if (!Picked) {
        if (!IsPlayersArea(Current))
            return;
        Picked = Current;
        Vibrate::Instance()->VibrateArea();
        return;
    }
    if (Current == Picked) {
        CancelPick();
        return;
    }
    // Cleared before the order goes out, so the pick ends whether or not OrderTo accepts the
    // target.
    Area* source = std::exchange(Picked, nullptr);
    Arrow::Instance()->Enable(false);
    source->OrderTo(Current);
}

void AreaCursor::ShowPick()
{
    if (!Picked)
        return;
    Arrow* arrow = Arrow::Instance();
    const bool away = Current != Picked;
    arrow->Enable(away);
    if (!away)
        return;
    // Repeated on each update, so the forecast keeps up with counts that change while the pick is
    // open.
    arrow->SetPositions(Picked->transform().position(), Current->transform().position(), true, Current);
    arrow->ShowForecast(Picked, Current);
}

void AreaCursor::Update()
{
    if (!GameplayManager::Instance()->IsGameActive || Input::GetMouseButtonDown()) {
        // Nothing carries over into the next battle, and the pointer's drag has the arrow now.
        if (shown)
            Clear();
        return;
    }
    // An area lost while picked can no longer send, as a drag from it would not.
    if (Picked && !IsPlayersArea(Picked))
        CancelPick();
    if (Current && !Current->IsActivated)
        Current = nullptr;

    constexpr std::array<std::pair<KeyCode, glm::vec2>, 4> Directions{{{KeyCode::Up, {0.0f, 1.0f}},
                                                                       {KeyCode::Down, {0.0f, -1.0f}},
                                                                       {KeyCode::Left, {-1.0f, 0.0f}},
                                                                       {KeyCode::Right, {1.0f, 0.0f}}}};
    bool used =
        Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    for (const auto& [key, direction] : Directions)
        used = used || Input::GetKeyDown(key);
    // Until a first key the cursor leaves ring and arrow alone, so a pointer's drag is not
    // disturbed.
    if (!used && !shown)
        return;
    if (used && (!shown || !Current)) {
        // The first key only shows the ring, on the player's first area.
        shown = true;
        // Stays nullptr when the player owns no area; the next key tries again, as a missing
        // Current is handled like a hidden ring.
        Current = Current ? Current : (OwnAreas().empty() ? nullptr : OwnAreas().front());
    } else if (used && Current) {
        // Tab goes before the press keys and those before the arrows. Two arrows pressed in the
        // same frame both move, the second from where the first arrived.
        if (Input::GetKeyDown(KeyCode::Tab))
            Cycle(CursorShiftHeld() ? -1 : 1);
        else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))
            Press();
        else
            for (const auto& [key, direction] : Directions)
                if (Input::GetKeyDown(key))
                    Move(direction);
    }
    if (Ring) {
        Ring->gameObject->SetActive(Current != nullptr);
        if (Current)
            Ring->transform().SetPosition(Current->transform().position());
        Ring->color =
            Picked ? ToColor(ColorSettingsGlobal::Instance()->GetColor(GroupIds::Player).colorArea) : Color::White();
    }
    ShowPick();
}
