/*
 * Hands the local point, with offset already subtracted, to the shared polygon test.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Polygon2D.h"

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const { return Polygon2D::Contains(points, p); }
