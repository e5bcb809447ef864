/*
 * Owns the grid and the finder built on it, and forwards queries to them; before the first bake,
 * queries answer false.
 */
#include "engine/nav/NavigationService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

namespace engine {

NavigationService& NavigationService::Of(Engine& engine) {
    return engine.AddService<NavigationService>();
}

NavigationService::NavigationService() = default;
// Defined here because destroying the unique_ptr needs the complete NavGrid, which the header only
// declares.
NavigationService::~NavigationService() = default;

void NavigationService::Bake(NavGrid grid) {
    // The old finder refers to the old grid, so it goes first. Any pointer obtained from Finder()
    // dangles from here on, which the raised count reveals.
    m_finder.reset();
    m_grid = std::make_unique<NavGrid>(std::move(grid));
    m_finder = std::make_unique<NavPathFinder>(*m_grid);
    ++m_bakeCount;
}

void NavigationService::SetWalkable(NavCell cell, bool walkable) {
    if (!m_grid) {
        Log::Warning("navigation: no grid baked yet; a walkability change is ignored");
        return;
    }
    m_grid->SetWalkable(cell, walkable);
}

bool NavigationService::IsWalkable(Vector2 point) const {
    return m_grid && m_grid->IsWalkable(point);
}

bool NavigationService::CalculatePath(Vector2 from, Vector2 to, NavPath& path, float agentRadius) {
    if (!m_finder) {
        path.Clear();
        path.Finish(NavPathStatus::Invalid);
        return false;
    }
    return m_finder->CalculatePath(from, to, path, agentRadius);
}

}  // namespace engine
