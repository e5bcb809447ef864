#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// An element out of line costs this much more per unit than one straight ahead, so the focus
// goes to the button below before the one diagonally nearer.
constexpr float kOutOfLineWeight = 2.0f;
// Among elements in line, the one centred nearer wins.
constexpr float kCentreOffsetWeight = 0.1f;

struct Axes {
    float along;   // beyond `from`, positive that way
    float across;  // the centres' offset on the other axis
    float gap;     // the space between the two on the other axis; 0 when they overlap there
};

float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({0.0f, minB - maxA, minA - maxB});
}

Axes Measure(const UiRect& from, const UiRect& to, FocusDirection direction) {
    const Vector2 delta = to.center() - from.center();
    const float horizontalGap = Gap(from.min().x, from.max().x, to.min().x, to.max().x);
    const float verticalGap = Gap(from.min().y, from.max().y, to.min().y, to.max().y);
    switch (direction) {
        case FocusDirection::Up:
            return {delta.y, std::abs(delta.x), horizontalGap};
        case FocusDirection::Down:
            return {-delta.y, std::abs(delta.x), horizontalGap};
        case FocusDirection::Right:
            return {delta.x, std::abs(delta.y), verticalGap};
        case FocusDirection::Left:
            return {-delta.x, std::abs(delta.y), verticalGap};
    }
    return {};
}

bool SameRow(const UiRect& a, const UiRect& b) {
    return a.min().y < b.max().y && b.min().y < a.max().y;
}

}  // namespace

std::optional<size_t> FocusNavigator::Next(std::span<const UiRect> rects, size_t from, FocusDirection direction) {
    if (from >= rects.size()) return std::nullopt;
    std::optional<size_t> best;
    float bestScore = 0.0f;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const Axes axes = Measure(rects[from], rects[i], direction);
        // Farther off to the side than ahead, it lies another way.
        if (axes.along <= 0.0f || axes.gap >= axes.along) continue;
        const float score = axes.along + kOutOfLineWeight * axes.gap + kCentreOffsetWeight * axes.across;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::vector<size_t> FocusNavigator::ReadingOrder(std::span<const UiRect> rects) {
    std::vector<size_t> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), size_t{0});
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](size_t a, size_t b) { return rects[a].max().y > rects[b].max().y; });
    std::vector<size_t> order;
    for (size_t rowStart = 0; rowStart < byTop.size();) {
        size_t rowEnd = rowStart + 1;
        while (rowEnd < byTop.size() && SameRow(rects[byTop[rowStart]], rects[byTop[rowEnd]])) ++rowEnd;
        std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         byTop.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [&](size_t a, size_t b) { return rects[a].min().x < rects[b].min().x; });
        order.insert(order.end(), byTop.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     byTop.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        rowStart = rowEnd;
    }
    return order;
}

}  // namespace engine
