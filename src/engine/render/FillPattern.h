#pragma once

// A pattern laid over a flat fill, so that shapes tell apart by more than their colour.
enum class FillPattern { None = 0, Stripes = 1, Dots = 2, CrossHatch = 3, Waves = 4, Checks = 5 };
