#pragma once

class World;

// The widget showcase (territories --demo): a small map with territories, towers, flags and
// labels under a camera, and every UI widget over it. Kept as a living test of the toolkit:
// scripts and screenshots drive it by the paths below.
//   Canvas/TopBar/Coins, Canvas/TopBar/Crystals
//   Canvas/Panel/ButtonPlay, ButtonShop, ButtonLocked, TextClicks
//   Canvas/Panel/Progress, Canvas/Panel/Tank, Canvas/Panel/Slider, Canvas/Panel/TextSlider
//   Canvas/Panel/InputName, Canvas/Panel/TextName, Canvas/Panel/Faded, Canvas/Panel/ButtonMusic
//   Canvas/Panel/Scroll (rows "Row0".."Row11" under Viewport/Content)
class DemoScene {
public:
    static constexpr const char* Name = "Demo";
    static void Register(World& world);
    static void Build(World& world);

private:
    static void BuildMap(World& world);
    static void BuildInterface(World& world);
};
