#pragma once
#include <glm/glm.hpp>

class GameObject;

// Position, rotation (Euler degrees) and scale relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject(owner) { }

    GameObject& gameObject;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 RotationMatrix() const;
    glm::mat4 LocalMatrix() const;
    glm::vec3 ApplyLocal(const glm::vec3& point) const; // this object's own scale, turn and offset
    glm::mat4 LocalToWorldMatrix() const;

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::vec3 lossyScale() const;
    float RotationZ() const; // world rotation about the view axis, degrees

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Inline and kept beside the transform: world positions walk it for every unit each frame.
    Transform* parent() const { return parentTransform; }

private:
    friend class GameObject;
    Transform* parentTransform = nullptr; // the parent object's, none under a scene root

    // The sum of the offsets of this object and its parents, from the top down.
    glm::vec3 OffsetFromTop() const;
};
