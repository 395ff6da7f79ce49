/*
 * Mixes in the state common to renderers before the subclass's shape; the object's address keeps
 * two identical renderers apart.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/LookHash.h"

void Renderer::AddLook(LookHash& hash) const
{
    hash.Add(this);
    hash.Add(color);
    hash.Add(sortingOrder);
    hash.Add(transform().LocalToWorldMatrix());
    AddShape(hash);
}
