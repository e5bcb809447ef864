/*
 * Gives a window a stretched image behind its content, reusing one that is already there. AddFor
 * decides from the window's properties whether a mask is wanted, AddBgColliderToTarget searches
 * the window's tree by name and builds a mask only if that fails, and the isNew flag travels back
 * so that the window's hook runs for fresh masks alone.
 */
#include "framework/windows/WindowBgMask.h"

#include <algorithm>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Debuger.h"
#include "framework/windows/Qir_AWindow.h"

namespace framework {

void WindowBgMask::AddFor(Qir_AWindow& window) {
    const UIWindowProperty& property = window.WindowProperty();
    if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
    bool isNew = false;
    // Normal mode means transparent, so bgMaskAlpha counts only in the other modes: with 0.8,
    // Normal gives alpha 0 and Black gives 0.8.
    engine::GameObject* mask = AddBgColliderToTarget(
        window.gameObject(), property.bgMaskMode == UIWindowBgMaskMode::Normal, isNew, property.bgMaskAlpha);
    if (!mask) {
        Debuger::LogError("AddColliderBgForWindow() failed! window = " + window.className());
        return;
    }
    if (isNew) window.AfterAddBgMask(*mask);
}

engine::GameObject* WindowBgMask::AddBgColliderToTarget(engine::GameObject& target, bool isTransparent,
                                                        bool& isNew, float alpha) {
    isNew = false;
    if (target.IsDestroyed()) return nullptr;
    // A mask that is found comes back untouched; its colour, layer and sibling place are not
    // updated from the arguments.
    if (engine::GameObject* existing = FindDescendant(target, kObjectName)) return existing;
    engine::GameObject& parent = MaskParent(target);
    engine::GameObject& mask = target.scene().CreateGameObject(std::string(kObjectName), &parent.transform());
    mask.SetLayer(parent.layer());
    mask.transform().SetAsFirstSibling();
    auto* image = mask.AddComponent<engine::RawImage>();
    engine::Color color = engine::Color::Black();
    color.a = isTransparent ? 0.0f : alpha;
    image->SetColor(color);
    engine::RectTransform::Ensure(mask).StretchToParent();
    isNew = true;
    return &mask;
}

// Searches depth first and compares descendants only, not the target's own name. A destroyed
// object cannot match, but its children are still searched.
engine::GameObject* WindowBgMask::FindDescendant(engine::GameObject& target, std::string_view name) {
    for (engine::Transform* child : target.transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (object.name() == name && !object.IsDestroyed()) return &object;
        if (engine::GameObject* found = FindDescendant(object, name)) return found;
    }
    return nullptr;
}

// On equal orders min_element keeps the first, so orders 12, 10, 10 pick the second canvas.
// Without a canvas the target itself becomes the parent.
engine::GameObject& WindowBgMask::MaskParent(engine::GameObject& target) {
    const std::vector<engine::Canvas*> canvases = target.GetComponentsInChildren<engine::Canvas>(true);
    const auto lowest = std::min_element(canvases.begin(), canvases.end(), [](auto* a, auto* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return lowest == canvases.end() ? target : (*lowest)->gameObject();
}

}  // namespace framework
