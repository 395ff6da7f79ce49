#pragma once

// How a tween moves between its ends. OutQuad, quick then settling, is the default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce, OutElastic };
