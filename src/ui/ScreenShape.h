#pragma once

// The shape classes of the screen the layout fixers tell apart, by height over width.
enum class ScreenClass { Normal, IPad, IPhoneX };

namespace ScreenShape {

// Height over width of the game view (16 / 9 = 1.78 on the usual phone).
float Ratio();
// Tall phones from 1.9, the usual ones from 1.5, tablets below.
ScreenClass Classify(float heightOverWidth);
// Wide as a tablet in portrait (3:4): width over height at least 0.66.
bool IsWide();

}
