#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

// The one table of physics layers: their names and which pairs of layers touch.
// A new table names layer 0 "Default" and lets every pair touch.
class PhysicsLayers final {
public:
    static constexpr int kDefaultLayer = 0;
    static constexpr int kUnknownLayer = -1;

    PhysicsLayers();

    // Empty names are allowed and never found by NameToLayer. Out-of-range layers are refused with a warning.
    void SetLayerName(int layer, std::string name);
    // Empty for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    // kUnknownLayer when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The layers of those names; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Symmetric: (a, b) and (b, a) are one entry. Out-of-range layers are refused with a warning.
    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const { return CollisionMask(a).Contains(b); }
    // The layers that touch `layer`; none for an out-of-range layer.
    LayerMask CollisionMask(int layer) const;

    // Rises with every change of the matrix, so the world knows to re-filter its contacts.
    uint64_t revision() const { return m_revision; }

private:
    std::array<std::string, LayerMask::kLayerCount> m_names;
    std::array<LayerMask, LayerMask::kLayerCount> m_collisions;
    uint64_t m_revision = 0;
};

}  // namespace engine
