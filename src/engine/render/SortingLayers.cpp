/*
 * Keeps the layer names from back to front and turns a name into its position in that list. Set
 * makes sure that "Default" is in the list, and IndexOf relies on this for its fallback.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"
#include "engine/core/RunValue.h"

#include <algorithm>
#include <set>

namespace {
struct Layers {
    std::vector<std::string> names{"Background", "Default", "Foreground"};
    int kept = 0;
    std::set<std::string, std::less<>> reportedUnknown;
};
const RunValue<Layers> run;
}

void SortingLayers::Set(std::vector<std::string> backToFront, std::string_view lastKept)
{
    std::vector<std::string>& layers = run->names;
    layers = std::move(backToFront);
    // Without "Default" the fallback in IndexOf would call itself without end. It is added before
    // lastKept is looked up, so {"Map", "Units"} kept up to "Map" gives a count of 2.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
    const auto last = std::find(layers.begin(), layers.end(), lastKept);
    run->kept = last == layers.end() ? 0 : int(last - layers.begin()) + 1;
}

const std::vector<std::string>& SortingLayers::Names() { return run->names; }

int SortingLayers::KeptCount() { return run->kept; }

int SortingLayers::IndexOf(std::string_view name)
{
    const std::vector<std::string>& layers = run->names;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name)
            return int(i);
    // The insert succeeds the first time a name is seen, which limits the warning to one for each
    // name.
    if (run->reportedUnknown.insert(std::string(name)).second)
        Log::Warning("[Render] unknown sorting layer '" + std::string(name) + "', drawn as Default");
    return IndexOf("Default");
}
