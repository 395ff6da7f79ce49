#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 Transform::RotationMatrix() const
{
    glm::mat4 m(1.0f);
    if (localEulerAngles.z != 0.0f)
        m = glm::rotate(m, glm::radians(localEulerAngles.z), {0, 0, 1});
    if (localEulerAngles.y != 0.0f)
        m = glm::rotate(m, glm::radians(localEulerAngles.y), {0, 1, 0});
    if (localEulerAngles.x != 0.0f)
        m = glm::rotate(m, glm::radians(localEulerAngles.x), {1, 0, 0});
    return m;
}

glm::mat4 Transform::LocalMatrix() const
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * RotationMatrix();
    return glm::scale(m, localScale);
}

glm::vec3 Transform::ApplyLocal(const glm::vec3& point) const
{
    glm::vec3 v = point * localScale;
    // Most objects are not rotated; the fight test asks for thousands of positions a frame.
    if (localEulerAngles != glm::vec3(0.0f))
        v = glm::vec3(RotationMatrix() * glm::vec4(v, 0.0f));
    return v + localPosition;
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    const Transform* p = parent();
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const
{
    glm::vec3 point = localPosition;
    for (const Transform* p = parent(); p; p = p->parent())
        point = p->ApplyLocal(point);
    return point;
}

void Transform::SetPosition(const glm::vec3& worldPosition)
{
    // Walking units are placed every frame under parents that only hold them: taking their
    // offsets off is enough there, and far cheaper than inverting the parents' matrix. The
    // offsets are summed from the top down, the order in which the parents' matrices multiply,
    // so that the result is the inverse's to the last bit; one walk up the chain finds them.
    constexpr std::size_t MostParents = 32;
    const Transform* chain[MostParents];
    std::size_t depth = 0;
    for (const Transform* t = parent(); t; t = t->parent()) {
        if (t->localEulerAngles != glm::vec3(0.0f) || t->localScale != glm::vec3(1.0f)) {
            localPosition = parent()->InverseTransformPoint(worldPosition);
            return;
        }
        if (depth < MostParents)
            chain[depth] = t;
        ++depth;
    }
    if (depth == 0) {
        localPosition = worldPosition;
        return;
    }
    if (depth > MostParents) {
        localPosition = worldPosition - parent()->OffsetFromTop();
        return;
    }
    glm::vec3 offset = chain[depth - 1]->localPosition;
    for (std::size_t i = depth - 1; i-- > 0;)
        offset = chain[i]->localPosition + offset;
    localPosition = worldPosition - offset;
}

glm::vec3 Transform::OffsetFromTop() const
{
    const Transform* p = parent();
    return p ? localPosition + p->OffsetFromTop() : localPosition;
}

glm::vec3 Transform::lossyScale() const
{
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

float Transform::RotationZ() const
{
    const Transform* p = parent();
    return p ? p->RotationZ() + localEulerAngles.z : localEulerAngles.z;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    glm::vec3 point = ApplyLocal(local);
    for (const Transform* p = parent(); p; p = p->parent())
        point = p->ApplyLocal(point);
    return point;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}
