#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 Transform::LocalMatrix() const
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m = glm::rotate(m, glm::radians(localEulerAngles.z), {0, 0, 1});
    m = glm::rotate(m, glm::radians(localEulerAngles.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(localEulerAngles.x), {1, 0, 0});
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    const Transform* p = parent();
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const
{
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& worldPosition)
{
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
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
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

Transform* Transform::parent() const
{
    GameObject* p = gameObject.parent();
    return p ? &p->transform : nullptr;
}
