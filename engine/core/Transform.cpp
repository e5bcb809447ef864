/*
 * Keeps the local values as the source and derives world values through the parent chain. Setters
 * turn world values into local ones and store them through Assign, which marks the cached matrices
 * of the subtree stale; the next read rebuilds them. Reparenting changes the parent link and the
 * child lists together, then tells the scene, which updates its roots and active states.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_worldStale) {
        const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localEuler, m_localScale);
        // Asking the parent rebuilds stale ancestors first, so no fresh transform sits under a
        // stale one. MarkWorldStale relies on this when it stops early.
        m_localToWorld = m_parent ? m_parent->localToWorldMatrix() * local : local;
        m_worldStale = false;
        ++m_worldRevision;
    }
    return m_localToWorld;
}

void Transform::Assign(Vector3& local, Vector3 value) {
    // Writing an equal value keeps the cached matrix, and so worldRevision stands still.
    if (local == value) return;
    local = value;
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    if (m_worldStale) return;
    m_worldStale = true;
    for (Transform* child : m_children) child->MarkWorldStale();
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Assign(m_localPosition, m_parent ? m_parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
    // Angles are added without wrapping: a parent at 350 and a local 20 read 370.
    return m_parent ? m_parent->eulerAngles() + m_localEuler : m_localEuler;
}

void Transform::SetEulerAngles(Vector3 world) {
    Assign(m_localEuler, m_parent ? world - m_parent->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Matrix4x4::TRS(Vector3::Zero(), eulerAngles(), Vector3::One()).MultiplyVector(local);
}

void Transform::SetUp(Vector3 direction) {
    // A direction with almost no x and y part gives no angle about z, so the rotation stays.
    if (direction.xy().SqrLength() <= Vector2::kEpsilon) return;
    // Up (0, 1) gives 0 and right (1, 0) gives -90, the clockwise quarter turn that takes y onto
    // x.
    const float worldZ = std::atan2(-direction.x, direction.y) * kRadToDeg;
    Vector3 world = eulerAngles();
    world.z = worldZ;
    SetEulerAngles(world);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so SetParent also refuses a transform as its own parent.
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return true;
    if (parent && parent->IsChildOf(*this)) return false;
    // A dying object would be freed while its new parent still lists it.
    if (m_owner.IsBeingDestroyed() || (parent && parent->gameObject().IsBeingDestroyed())) return false;
    // World values depend on the old parent, so they are read before the link is cut.
    const Vector3 worldPosition = position();
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldEuler);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent of 2 becomes 3. An axis where the parent is 0 keeps
        // the world value, avoiding a division by zero.
        auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
        Assign(m_localScale, {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
    }
    // Comes last because it may run hooks, which should find the new parent and local values in
    // place. It also lists a now parentless object as a root.
    m_owner.scene().OnParentChanged(m_owner);
    return true;
}

void Transform::DetachFromParent() {
    if (!m_parent) {
        m_owner.scene().RemoveRoot(m_owner);
        return;
    }
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    MarkWorldStale();
}

size_t Transform::SiblingCount() const {
    return m_parent ? m_parent->m_children.size() : m_owner.scene().roots().size();
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return m_owner.scene().RootIndex(m_owner);
    auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
    return static_cast<int>(it - m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        m_owner.scene().SetRootIndex(m_owner, index);
        return;
    }
    std::vector<Transform*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The list is one shorter here, so SetAsLastSibling's count - 1 is exactly its end: of three
    // siblings, 2.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    m_owner.scene().HierarchyChanged();
}

Transform* Transform::FindChild(std::string_view name) const {
    for (Transform* child : m_children) {
        if (child->m_owner.name() == name) return child;
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // An empty path answers this transform, and "a/" the same as "a". Each step takes the first
    // child of that name and does not go back to try another.
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
