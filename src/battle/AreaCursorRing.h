#pragma once

class AreaCursor;
class World;

// The keys' cursor of the battle scene: "AreaCursor" with its ring "AreaCursor/Ring", a white
// ring with a dark edge around the area's tower, drawn with the drag arrow. Built hidden.
namespace AreaCursorRing {

AreaCursor* Build(World& world);

}
