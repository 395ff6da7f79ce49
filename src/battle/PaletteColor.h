#pragma once
#include "engine/render/Color.h"

#include <glm/vec4.hpp>

// The palette keeps RGBA vectors; renderers take colours.
inline Color ToColor(const glm::vec4& rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }
