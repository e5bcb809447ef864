/*
 * Moves a window above the rest of its layer by rewriting sorting orders. Adjust first measures
 * the highest order outside the window, then renumbers the window's own canvases and effects from
 * the next order up. The start of that run is stored on the window as its minimum panel depth, and
 * the next Adjust compares against it to decide whether anything must change.
 */
#include "framework/windows/WindowDepth.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/uieffects/Qir_RenderSort.h"
#include "framework/windows/Qir_AWindow.h"

namespace framework {
namespace {

// Starting value of the search for the highest order: with nothing to count, the lowest order
// becomes -1 + 1 = 0, or the base if that is greater.
constexpr int kNoOrder = -1;

// A canvas or an effect that sorts with the canvases.
class Sorted final {
public:
    explicit Sorted(engine::Canvas& canvas) : m_canvas(&canvas) {}
    explicit Sorted(Qir_RenderSort& effect) : m_effect(&effect) {}

    int order() const { return m_canvas ? m_canvas->sortingOrder() : m_effect->sortingOrder(); }
    void SetOrder(int order) const {
        if (m_canvas) {
            m_canvas->SetSortingOrder(order);
        } else {
            m_effect->SetSortingOrder(order);
        }
    }

private:
    // Each constructor sets one of these two pointers and leaves the other null; order() and
    // SetOrder() rely on that when they fall through to m_effect.
    engine::Canvas* m_canvas = nullptr;
    Qir_RenderSort* m_effect = nullptr;
};

// The effect type is cast to Component to reach its transform; an effect that is not a component
// counts as outside the window.
bool IsInside(const Qir_RenderSort& effect, const engine::Transform& window) {
    const auto* component = dynamic_cast<const engine::Component*>(&effect);
    return component && component->transform().IsChildOf(window);
}

}  // namespace

void WindowDepth::Adjust(Qir_AWindow& window, const engine::RectTransform& layerRoot, int baseDepth) {
    // With a base of 10, a highest outside order of 12 gives 13, while a highest of 4 gives 10.
    const int lowest = std::max(HighestOrderOutside(layerRoot, window) + 1, baseDepth);
    if (lowest != window.MinPanelDepth()) Renumber(window, lowest);
}

int WindowDepth::HighestOrderOutside(const engine::RectTransform& layerRoot, const Qir_AWindow& window) {
    // A window being created is still active; counting its own canvases would lift it
    // above itself.
    const engine::GameObject& layer = layerRoot.gameObject();
    int highest = kNoOrder;
    for (const engine::Canvas* canvas : layer.GetComponentsInChildren<engine::Canvas>()) {
        // Disabled canvases do not push the window up.
        if (canvas->enabled() && !canvas->transform().IsChildOf(window.transform()))
            highest = std::max(highest, canvas->sortingOrder());
    }
    for (const Qir_RenderSort* effect : layer.GetComponentsInChildren<Qir_RenderSort>()) {
        if (!IsInside(*effect, window.transform())) highest = std::max(highest, effect->sortingOrder());
    }
    return highest;
}

void WindowDepth::Renumber(Qir_AWindow& window, int lowest) {
    std::vector<Sorted> sorted;
    for (engine::Canvas* canvas : window.gameObject().GetComponentsInChildren<engine::Canvas>(true))
        sorted.emplace_back(*canvas);
    for (Qir_RenderSort* effect : window.gameObject().GetComponentsInChildren<Qir_RenderSort>(true))
        sorted.emplace_back(*effect);
    // Canvases were collected before effects, so the stable sort puts a canvas ahead of an effect
    // with the same order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Sorted& a, const Sorted& b) { return a.order() < b.order(); });
    // Gaps and ties disappear here: orders 3, 7, 7 with a lowest of 20 become 20, 21, 22.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i].SetOrder(lowest + static_cast<int>(i));
    window.SetMinPanelDepth(lowest);
}

}  // namespace framework
