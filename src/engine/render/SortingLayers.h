#pragma once
#include <string>
#include <string_view>
#include <vector>

// The named drawing layers of world renderers, back to front. Within a layer renderers are
// drawn by their order, then the farther (greater z) first, then in scene order.
// A new world starts with "Background", "Default", "Foreground"; a scene may set its own list.
// The layers up to lastKept (the map under everything else) change seldom: the world pass keeps
// their picture between frames and draws it again only when something in it changes.
class SortingLayers {
public:
    static void Set(std::vector<std::string> backToFront, std::string_view lastKept = {});
    static const std::vector<std::string>& Names();
    // Position in the list; an unknown name sorts as "Default" (and is logged once).
    static int IndexOf(std::string_view name);
    // How many layers from the back are kept between frames; 0 when none is.
    static int KeptCount();
};
