#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <set>

namespace {
// Per thread, like the world that resets them.
thread_local std::vector<std::string> layers;
thread_local std::set<std::string, std::less<>> reportedUnknown;
StaticReset resetLayers([] {
    layers = {"Background", "Default", "Foreground"};
    reportedUnknown.clear();
});
}

void SortingLayers::Set(std::vector<std::string> backToFront)
{
    layers = std::move(backToFront);
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
}

const std::vector<std::string>& SortingLayers::Names() { return layers; }

int SortingLayers::IndexOf(std::string_view name)
{
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name)
            return int(i);
    if (reportedUnknown.insert(std::string(name)).second)
        Log::Warning("[Render] unknown sorting layer '" + std::string(name) + "', drawn as Default");
    return IndexOf("Default");
}
