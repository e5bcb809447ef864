/*
 * Ties an object's id to its lifetime: construction registers it, and the first MarkDestroyed,
 * explicit or from the destructor, releases it.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace engine {

Object::Object() : m_id(ObjectRegistry::Register(this)) {}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (m_destroyed) return;
    m_destroyed = true;
    ObjectRegistry::Release(m_id);
}

}  // namespace engine
