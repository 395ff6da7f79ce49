/*
 * Moves a focus among the buttons by key and presses the focused one through the EventSystem.
 * KeyDown gathers the reachable buttons afresh for each key it handles, then shows, taps, steps or
 * moves, and scrolls the outcome into view. Reachability is a raycast at the button's middle, so
 * covered buttons drop out; AfterFrame repeats that test to hide a stale focus, and Draw rings
 * what is left. Reachable buttons have a rectangle, which Largest and Move rely on when they
 * dereference it unchecked.
 */
#include "engine/ui/KeyFocus.h"

#include "engine/core/NearestInDirection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SceneObjects.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Turns canvas units into the screen pixels that Raycast and the painter work in: at a scale
// factor of 2, x 10 and width 50 become 20 and 100. Empty for an element under no canvas.
std::optional<Rect> FocusRectOf(const RectTransform& rect)
{
    const auto* canvas = rect.gameObject->GetComponentInParent<Canvas>();
    if (!canvas)
        return std::nullopt;
    const Rect bounds = rect.CanvasBounds();
    const float scale = canvas->scaleFactor();
    return Rect{bounds.x * scale, bounds.y * scale, bounds.width * scale, bounds.height * scale};
}

std::optional<Rect> FocusRectOf(const Button& button)
{
    const auto* rect = button.gameObject->GetComponent<RectTransform>();
    return rect ? FocusRectOf(*rect) : std::nullopt;
}

// An object counts as under itself, and a null object is under nothing.
bool FocusIsUnder(const GameObject* object, const GameObject* root)
{
    for (; object; object = object->parent())
        if (object == root)
            return true;
    return false;
}

// The scroll list whose content holds the button, if any.
ScrollRect* FocusListOf(const Button& button)
{
    // The button may sit in the ScrollRect but outside its content; scrolling would not move it,
    // so it is treated as having no list.
    ScrollRect* list = button.gameObject->GetComponentInParent<ScrollRect>();
    return list && list->content && FocusIsUnder(button.gameObject, list->content->gameObject) ? list : nullptr;
}

// A rounded rectangle as a closed line, corners clockwise from the top-left (y down).
std::vector<glm::vec2> FocusOutline(const Rect& r, float radius)
{
    constexpr int Segments = 6;
    // A radius above half the shorter side would make the corner arcs cross.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    const glm::vec2 centres[4] = {{r.x + radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + r.height - radius}};
    std::vector<glm::vec2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= Segments; ++s) {
            // With y down, growing angles run clockwise from pi, which points left. The first
            // corner goes from pi to 1.5 pi (up), and the next starts where it ended, so the arcs
            // join into one line.
            const float angle = std::numbers::pi_v<float> *
                                (1.0f + 0.5f * static_cast<float>(corner) + 0.5f * static_cast<float>(s) / Segments);
            points.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return points;
}

glm::vec2 FocusDirectionOf(KeyCode key)
{
    switch (key) {
    case KeyCode::Up:
        return {0.0f, -1.0f};
    case KeyCode::Down:
        return {0.0f, 1.0f};
    case KeyCode::Left:
        return {-1.0f, 0.0f};
    case KeyCode::Right:
        return {1.0f, 0.0f};
    default:
        return {0.0f, 0.0f};
    }
}

}

// Screens make their main action the largest button (Play, a panel's reward): the focus starts there.
Button* KeyFocus::Largest(const std::vector<Button*>& reachable)
{
    // The list must not be empty. On equal areas the earlier button in scene order stays.
    Button* largest = reachable.front();
    float largestArea = 0.0f;
    for (Button* button : reachable) {
        const Rect rect = *FocusRectOf(*button);
        if (const float area = rect.width * rect.height; area > largestArea) {
            largest = button;
            largestArea = area;
        }
    }
    return largest;
}

Button* KeyFocus::Current() const
{
    // The object is looked up before it is touched: its panel may have been destroyed.
    Button* button = current && SceneObjects::Contains(world, current) ? current->GetComponent<Button>() : nullptr;
    return button && current->activeInHierarchy() && button->IsInteractable() ? button : nullptr;
}

bool KeyFocus::Reaches(const Button& button) const
{
    if (!button.navigable || !button.IsInteractable())
        return false;
    const std::optional<Rect> rect = FocusRectOf(button);
    if (!rect)
        return false;
    glm::vec2 at = rect->center();
    const ScrollRect* list = FocusListOf(button);
    const std::optional<Rect> view = list ? FocusRectOf(list->View()) : std::nullopt;
    // A middle outside the list's view is probed at the nearest point one pixel inside it: for a
    // view from y 100 to 500, a row centred at 620 is tested at 499.
    if (view)
        at = glm::clamp(at, glm::vec2(view->x, view->y) + 1.0f, glm::vec2(view->x, view->y) + view->size() - 1.0f);
    GameObject* hit = events.Raycast(at);
    if (!hit)
        return false;
    // The hit may be a child such as the button's label, so what is compared is the object whose
    // handler would get the click.
    if (SceneObjects::FindHandler<PointerClickHandler>(hit) == button.gameObject)
        return true;
    // A row scrolled out of its list counts while the list itself is in reach: focusing it
    // scrolls it into view.
    return view && at != rect->center() && FocusIsUnder(hit, list->gameObject);
}

void KeyFocus::Reveal(const Button& button)
{
    if (ScrollRect* list = FocusListOf(button))
        list->ScrollIntoView(*button.gameObject->GetComponent<RectTransform>());
}

std::vector<Button*> KeyFocus::Reachable() const
{
    std::vector<Button*> reachable;
    for (Button* button : world.FindObjectsOfType<Button>())
        if (Reaches(*button))
            reachable.push_back(button);
    return reachable;
}

void KeyFocus::AfterFrame()
{
    // A hidden focus needs no raycast each frame.
    if (!shown)
        return;
    const Button* button = Current();
    shown = button && Reaches(*button);
}

Button* KeyFocus::Focused() const { return shown ? Current() : nullptr; }

bool KeyFocus::KeyDown(KeyCode key, bool repeat)
{
    const bool press = key == KeyCode::Return || key == KeyCode::Space;
    const glm::vec2 direction = FocusDirectionOf(key);
    // Other keys are turned down before the scene is searched, so the caller can pass them on.
    if (!press && key != KeyCode::Tab && direction == glm::vec2(0.0f))
        return false;
    const std::vector<Button*> reachable = Reachable();
    if (reachable.empty())
        return false;
    Button* focused = Current();
    // A button can stand and be interactable yet be covered, so it must also be in the list. Step
    // depends on this to find its index.
    const bool known = focused && std::find(reachable.begin(), reachable.end(), focused) != reachable.end();
    if (!shown || !known) {
        // The first key shows where the focus is; it acts from the next one on.
        if (!known)
            current = Largest(reachable)->gameObject;
        shown = true;
    } else if (press) {
        // A held key is still taken, so it does not go on to the game, but it does not tap again.
        // Handlers run by the tap may change the scene, so the gathered buttons are not used after
        // it.
        if (!repeat)
            events.Tap(current, PointerEvent{});
        return true;
    } else if (key == KeyCode::Tab) {
        Step(reachable, *focused, Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? -1 : 1);
    } else {
        Move(reachable, *focused, direction);
    }
    // Looked up again because the branches above may have changed current.
    if (const Button* now = Current())
        Reveal(*now);
    return true;
}

// The centres keep the order of reachable, so the picked index fits both. With no pick the focus
// stays where it is.
void KeyFocus::Move(const std::vector<Button*>& reachable, const Button& from, glm::vec2 direction)
{
    std::vector<glm::vec2> centres;
    for (const Button* button : reachable)
        centres.push_back(FocusRectOf(*button)->center());
    const glm::vec2 start = FocusRectOf(from)->center();
    if (const std::optional<std::size_t> next = NearestInDirection::Pick(start, direction, centres))
        current = reachable[*next]->gameObject;
}

void KeyFocus::Step(const std::vector<Button*>& reachable, const Button& from, int by)
{
    const auto at = std::find(reachable.begin(), reachable.end(), &from) - reachable.begin();
    const auto count = static_cast<std::ptrdiff_t>(reachable.size());
    // In C++ the remainder of a negative number is negative, hence the added count: stepping back
    // from 0 among 5 gives -1, then 4, the last button.
    current = reachable[static_cast<std::size_t>(((at + by) % count + count) % count)]->gameObject;
}

void KeyFocus::Draw(Painter& painter) const
{
    const Button* button = Focused();
    const std::optional<Rect> rect = button ? FocusRectOf(*button) : std::nullopt;
    if (!rect)
        return;
    // Sized in reference units, so it looks the same at every window size; a light ring with a
    // dark edge inside reads on every colour a button or a backdrop has.
    const float unit = button->gameObject->GetComponentInParent<Canvas>()->scaleFactor();
    // Widens the rectangle on each side: a gap of 4 at a scale of 2 adds 8 pixels per side, 16 to
    // the width.
    const auto around = [&](float gap) {
        return Rect{rect->x - gap * unit, rect->y - gap * unit, rect->width + 2 * gap * unit,
                    rect->height + 2 * gap * unit};
    };
    // Gap and radius both grow by 8 between the two rings, so their rounded corners share centres
    // and the space between them stays even.
    painter.StrokePolyline(FocusOutline(around(4.0f), 26.0f * unit), 5.0f * unit, UIPalette::TextDark, true);
    painter.StrokePolyline(FocusOutline(around(12.0f), 34.0f * unit), 9.0f * unit, UIPalette::TextLight, true);
}
