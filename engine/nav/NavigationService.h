#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EngineService.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavCell.h"
#include "engine/nav/NavPathFinder.h"

namespace engine {

class Engine;
class NavGrid;
class NavPath;

// The walkable grid of the loaded level and its path finder, shared by every agent of the
// run. A level bakes its grid once; doors and the like then switch single cells.
class NavigationService final : public EngineService {
public:
    // The engine's service, created on first use (without a grid).
    static NavigationService& Of(Engine& engine);

    NavigationService();
    ~NavigationService() override;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // Replaces the grid; agents planned on the old one plan again on this one.
    void Bake(NavGrid grid);
    bool HasGrid() const { return m_grid != nullptr; }
    NavPathFinder* Finder() const { return m_finder.get(); }
    // Rises with every bake, so an agent can tell that its finder is gone.
    uint64_t BakeCount() const { return m_bakeCount; }

    // Ignored (with a warning) before the first bake.
    void SetWalkable(NavCell cell, bool walkable);
    bool IsWalkable(Vector2 point) const;
    // False without a grid or without a walkable cell; see NavPathFinder::CalculatePath.
    bool CalculatePath(Vector2 from, Vector2 to, NavPath& path, float agentRadius = kNavDefaultAgentRadius);

private:
    std::unique_ptr<NavGrid> m_grid;  // the finder keeps a reference: the grid never moves
    std::unique_ptr<NavPathFinder> m_finder;
    uint64_t m_bakeCount = 0;
};

}  // namespace engine
