/*
 * Copies the names into owned strings, so a mask outlives its views; matching is case-sensitive.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>

LayerMask::LayerMask(std::initializer_list<std::string_view> names) : layers(names.begin(), names.end()) { }

bool LayerMask::Contains(std::string_view layer) const
{
    return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}
