#include "NavTestSupport.h"

#include <algorithm>
#include <cmath>

namespace engine::test {
namespace {

constexpr float kSampleSpacing = 0.005f;  // units

bool SquareOverWalkable(const NavGrid& grid, Vector2 centre, float radius) {
    // A square narrower than a cell overlaps exactly the cells of its four corners; the corners
    // are pulled in a hair so a square touching a cell edge does not count as overlapping.
    const float reach = std::max(radius - 1.0e-4f, 0.0f);
    for (const float dx : {-reach, reach}) {
        for (const float dy : {-reach, reach}) {
            if (!grid.IsWalkable(Vector2{centre.x + dx, centre.y + dy})) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

NavGrid GridFromText(std::initializer_list<std::string_view> rows) {
    const size_t width = std::max_element(rows.begin(), rows.end(), [](auto a, auto b) {
                             return a.size() < b.size();
                         })->size();
    NavGrid grid(NavGridDef{.width = static_cast<int>(width), .height = static_cast<int>(rows.size())});
    int y = 0;
    for (const std::string_view row : rows) {
        for (size_t x = 0; x < row.size(); ++x) {
            grid.SetWalkable({static_cast<int>(x), y}, row[x] != '#');
        }
        ++y;
    }
    return grid;
}

bool PathKeepsClear(const NavGrid& grid, const NavPath& path, float radius) {
    const auto corners = path.Corners();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const float length = Vector2::Distance(corners[i], corners[i + 1]);
        const int samples = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
        for (int s = 0; s <= samples; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(samples);
            if (!SquareOverWalkable(grid, corners[i] + (corners[i + 1] - corners[i]) * t, radius)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::test
