#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation (Euler degrees) and scale relative to the parent, plus the
// ordered children. The world matrix is cached and rebuilt only after this transform
// or one of its parents changed.
class Transform final {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return m_owner; }

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { Assign(m_localPosition, p); }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vector3 e) { Assign(m_localEuler, e); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { Assign(m_localScale, s); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation; exact for rotations about z, which is all a 2D world uses.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 up() const { return TransformDirection(Vector3::Up()); }
    Vector3 right() const { return TransformDirection(Vector3::Right()); }
    // Turns about z so that the local y axis points along `direction`.
    void SetUp(Vector3 direction);

    const Matrix4x4& localToWorldMatrix() const;
    // Rises each time the world matrix is rebuilt, so a reader can tell from a number
    // whether this transform or a parent may have moved since it last looked.
    // Inline: the physics asks it of every collider each step, and it rarely has to rebuild.
    uint64_t worldRevision() const {
        if (m_worldStale) localToWorldMatrix();
        return m_worldRevision;
    }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return worldToLocalMatrix().MultiplyVector(world); }
    // Rotation only, no scale.
    Vector3 TransformDirection(Vector3 local) const;

    Transform* parent() const { return m_parent; }
    Transform& root();
    // A parent inside this transform's own subtree is refused.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    size_t childCount() const { return m_children.size(); }
    Transform* GetChild(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // Finds a descendant by a "a/b/c" path of child names.
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;
    size_t SiblingCount() const;
    void DetachFromParent();
    void Assign(Vector3& local, Vector3 value);
    // A stale transform's descendants are stale too, so marking stops at the first stale one.
    void MarkWorldStale();
    Transform* FindChild(std::string_view name) const;

    GameObject& m_owner;
    // Beside the owner's layer, as the physics reads both of every collider each step.
    mutable bool m_worldStale = true;
    mutable uint64_t m_worldRevision = 0;
    Vector3 m_localPosition;
    Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::One();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Matrix4x4 m_localToWorld;
};

}  // namespace engine
