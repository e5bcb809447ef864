#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class ColliderBody;
class Rigidbody2D;

// A 2D area on its object: a solid collider that blocks ray casts and bodies, or a trigger
// area that reports contacts. Its layer is the object's layer. It follows its object's world
// position, z rotation and scale at every physics step. While the collider is disabled or its
// object inactive it is out of the world: its contacts end (exits are sent at once) and a
// touching object enters again once it is back.
class Collider2D : public Component {
public:
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return m_isTrigger; }
    // Takes the collider out of the world and back in: its contacts end and start over.
    void SetIsTrigger(bool isTrigger);
    int layer() const { return gameObject().layer(); }

    // The enabled Rigidbody2D on this object or its nearest ancestor that carries one, as it
    // stood when this collider or that body was last enabled; null for none.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds as of the last physics step or sync; empty while out of the world.
    Bounds2D bounds() const;
    // False while out of the world.
    bool OverlapPoint(Vector2 worldPoint) const;

    // The shape in the object's local units, before the object's scale.
    virtual ColliderShape LocalShape() const = 0;

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their size changes, so queries see it at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    Vector2 m_offset;
    bool m_isTrigger = false;
    ColliderBody* m_body = nullptr;  // owned by the world; null while out of the world
};

}  // namespace engine
