/*
 * Holds layer names and a symmetric collision matrix with one mask per layer. Setters refuse a bad
 * layer with a warning, while lookups quietly return an empty or unknown result.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kDefaultLayerName = "Default";

bool CheckLayer(int layer, std::string_view operation) {
    if (LayerMask::IsLayer(layer))
        return true;
    Log::Warning(std::string(operation) + ": no physics layer " + std::to_string(layer));
    return false;
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
    m_names[kDefaultLayer] = kDefaultLayerName;
    m_collisions.fill(LayerMask::All());
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!CheckLayer(layer, "SetLayerName"))
        return;
    m_names[layer] = std::move(name);
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    // A reference is returned, so the empty result needs static storage.
    static const std::string none;
    return LayerMask::IsLayer(layer) ? m_names[layer] : none;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty search would otherwise match the first of
    // them. When several layers share a name, the lowest one wins.
    if (name.empty())
        return kUnknownLayer;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (m_names[layer] == name)
            return layer;
    }
    return kUnknownLayer;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    // An unknown name becomes -1, for which Of returns the empty mask.
    for (std::string_view name : names) mask = mask | LayerMask::Of(NameToLayer(name));
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!CheckLayer(a, "SetCollision") || !CheckLayer(b, "SetCollision"))
        return;
    // SetCollision(3, 5, false) clears bit 5 in row 3 and bit 3 in row 5; both rows must change to
    // stay symmetric.
    auto set = [collide](LayerMask& row, int layer) {
        row.bits = collide ? row.bits | LayerMask::Of(layer).bits : row.bits & ~LayerMask::Of(layer).bits;
    };
    set(m_collisions[a], b);
    set(m_collisions[b], a);
    // Rises even when the pair already had this value.
    ++m_revision;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return LayerMask::IsLayer(layer) ? m_collisions[layer] : LayerMask::None();
}

}  // namespace engine
