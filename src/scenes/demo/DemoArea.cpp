/*
 * Turns presses and clicks on a territory into a haptic tap or a change of owner and count; Start
 * and each click end in Show, which copies that state to the renderers.
 */
#include "scenes/demo/DemoArea.h"

#include "engine/input/Haptics.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void DemoArea::Start() { Show(); }

void DemoArea::OnPointerDown(const PointerEvent&) { Haptics::LightImpact(); }

void DemoArea::OnPointerClick(const PointerEvent&)
{
    // Wraps round: with four owners, index 3 returns to 0.
    OwnerIndex = (OwnerIndex + 1) % int(Owners.size());
    Units += 5;
    Show();
}

void DemoArea::Show()
{
    if (Owners.empty())
        return;
    const Color owner = Owners[std::size_t(OwnerIndex)];
    if (Shape)
        Shape->color = owner;
    if (Flag)
        Flag->color = Color::Lerp(owner, Color::Black(), 0.15f);
    if (Count)
        Count->text = std::to_string(Units);
}
