#pragma once

// A bonus a hero gives its group in battle, as a percentage.
enum class Perk { NONE = 0, MoveSpeed = 1, DoubleUnit = 2, Shield = 3, Money = 4, MaxUnits = 5 };
