#pragma once
#include "engine/render/Color.h"
#include "heroes/QualityMarks.h"

#include <string>

#include <glm/vec2.hpp>

class GameObject;
class Image;

// How a quality shows on the heroes screen and the cards: a frame in its colour (grey Common,
// green Good, blue Rare, purple Epic, gold Legendary), so heroes are told apart at a glance.
namespace QualityLook {

Color ColorOf(Quality quality);

// Five frames filling parent, one per quality, each with its name on a tag at the bottom when
// tagSize > 0; only the hero's own is shown. Made first, so they lie under the content.
QualityMarks Frames(GameObject* parent, float tagSize);

// The inside of a frame, inset by border, and by bottom below (room for the tag): a mid tone on
// which both a white figure and a dark grey one stand out.
Image* Inside(GameObject* parent, float border, float bottom);

}
