#pragma once
#include <string>
#include <string_view>
#include <vector>

// The named drawing layers of world renderers, back to front. Within a layer renderers are
// drawn by their order, then the farther (greater z) first, then in scene order.
// A new world starts with "Background", "Default", "Foreground"; a scene may set its own list.
class SortingLayers {
public:
    static void Set(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    // Position in the list; an unknown name sorts as "Default" (and is logged once).
    static int IndexOf(std::string_view name);
};
