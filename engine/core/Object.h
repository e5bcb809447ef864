#pragma once

#include "engine/core/ObjectId.h"

namespace engine {

// Base of everything a Handle can point at (game objects and components).
// Destruction is in two phases: MarkDestroyed() makes handles read null at once;
// the memory goes at the scene's flush point at the end of the frame.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }
    bool IsDestroyed() const { return m_destroyed; }

protected:
    Object();
    void MarkDestroyed();

private:
    ObjectId m_id;
    bool m_destroyed = false;
};

}  // namespace engine
