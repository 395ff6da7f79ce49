#pragma once

class Area;

// The move the hand shows in one tutorial level: a drag from one area to another.
struct TutorialItem {
    Area* from = nullptr;
    Area* to = nullptr;
};
