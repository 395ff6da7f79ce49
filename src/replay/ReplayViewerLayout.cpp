/*
 * Builds the replay's canvas and hands the viewer on it the player and the widgets it drives.
 * Clicks are not wired here: the viewer's Start does that through these pointers, so they must all
 * be set before it runs.
 */
#include "replay/ReplayViewerLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "replay/ReplayViewer.h"
#include "ui/Layout.h"

namespace ReplayViewerLayout {

ReplayViewer* Build(World& world, ReplayPlayer& player)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "CanvasReplay", 10);
    GameObject* root = canvas->gameObject;
    auto* viewer = root->AddComponent<ReplayViewer>();
    viewer->Player = &player;

    constexpr float ButtonSize = 150.0f, Gap = 30.0f, Margin = 48.0f;
    Image* fill = UIFactory::CreateProgressBar(root, "ProgressBar", UIPalette::Panel.WithAlpha(0.9f), UIPalette::Green);
    // The fill's parent is what gets placed, 984 wide and 228 up: the margin, a button's height
    // and a gap.
    Layout::AtBottom(fill->gameObject->parent()->GetComponent<Image>(), {Margin, Margin + ButtonSize + Gap},
                     {1080.0f - 2 * Margin, 36.0f});
    viewer->ProgressFill = fill;
    // This y counts from the top, unlike AtBottom's: 1722 plus the height of 150 ends 48 above the
    // bottom, level with the buttons.
    viewer->TextTime =
        Layout::Label(root, "TextTime", "", 44.0f, {Margin, 1920.0f - Margin - ButtonSize}, {420.0f, ButtonSize});

    auto button = [&](const char* name, const char* label, const Color& color, int slot) {
        Button* made = UIFactory::CreateButton(root, name, label, color);
        // Slots count from the left but are measured from the right edge: x is 522, 702 and 882,
        // and the last button ends at 1032, one margin short of 1080. The time's label ends at
        // 468, clear of the first.
        Layout::AtBottom(made, {1080.0f - Margin - (3 - slot) * ButtonSize - (2 - slot) * Gap, Margin},
                         {ButtonSize, ButtonSize});
        return made;
    };
    viewer->ButtonPause = button("ButtonPause", "Pause", UIPalette::Green, 0);
    viewer->ButtonStep = button("ButtonStep", "Step", UIPalette::Blue, 1);
    viewer->ButtonSpeed = button("ButtonSpeed", "1x", UIPalette::Orange, 2);
    return viewer;
}

}
