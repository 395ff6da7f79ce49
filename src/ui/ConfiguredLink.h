#pragma once
#include <string>
#include <string_view>

class World;

// A link setting of the world's settings, or its compiled-in default when the world has none.
std::string ConfiguredLink(World& world, std::string_view key);
