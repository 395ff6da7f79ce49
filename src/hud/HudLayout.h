#pragma once

class HUD;
class World;

// The battle screen "CanvasHUD": the strength bar along the top, pause or retreat in the top
// right corner, the countdown digits in the middle, the debug-only test buttons, and the
// campaign result and pause panels. Built hidden; the menu fades it in for a battle.
namespace HudLayout {

HUD* Build(World& world);

}
