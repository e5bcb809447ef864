#pragma once

// Internal: includes Box2D. Only the physics module's .cpp files include this.

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/internal/ContactPair.h"

namespace engine {

// The trigger pairs in touch, kept as Box2D reports contacts starting and ending to touch
// (in its step, or when a fixture leaves the world), so that a step need not walk every
// contact and sort the touching ones. Box2D calls it while it is locked, so it only records.
class TouchingPairs final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Sorted by Key(), as TriggerDispatcher::Dispatch takes them.
    const std::vector<ContactPair>& pairs() const { return m_pairs; }

private:
    std::vector<ContactPair> m_pairs;
};

}  // namespace engine
