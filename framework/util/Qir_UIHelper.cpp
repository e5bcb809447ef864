/*
 * Walks the transform tree for UI code: upwards to find the root canvas, downwards to find a named
 * child or set a layer. The named SetLayer resolves its name to a number once, then hands over to
 * the recursive overload.
 */
#include "framework/util/Qir_UIHelper.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"

namespace framework {

engine::Transform* Qir_UIHelper::FindUIRoot(engine::Transform* target) {
    engine::Transform* root = nullptr;
    for (engine::Transform* t = target; t; t = t->parent()) {
        // The walk goes on past a match, so a nested canvas is replaced by any canvas further up.
        if (t->gameObject().GetComponent<engine::Canvas>()) root = t;
    }
    return root;
}

engine::Transform* Qir_UIHelper::FindDeepChild(engine::Transform* target, std::string_view childName) {
    if (!target || childName.empty()) return nullptr;
    for (engine::Transform* child : target->children()) {
        if (child->gameObject().name() == childName) return child;
    }
    // Runs only after all direct children failed to match. Each call checks its own children
    // first, so under A a direct child X wins over an X inside an earlier sibling, yet anything
    // found under A wins over a match under the next child B.
    for (engine::Transform* child : target->children()) {
        if (engine::Transform* found = FindDeepChild(child, childName)) return found;
    }
    return nullptr;
}

void Qir_UIHelper::SetLayer(engine::Transform* target, int layer) {
    if (!target) return;
    target->gameObject().SetLayer(layer);
    for (engine::Transform* child : target->children()) SetLayer(child, layer);
}

void Qir_UIHelper::SetLayer(engine::Transform* target, std::string_view layerName) {
    if (!target || layerName.empty()) return;
    const auto* world = target->gameObject().scene().engine().GetService<engine::PhysicsWorld>();
    // Without a physics world no name can be resolved, so this takes the same warning path as an
    // unknown name.
    const int layer = world ? world->layers().NameToLayer(layerName) : engine::PhysicsLayers::kUnknownLayer;
    if (layer == engine::PhysicsLayers::kUnknownLayer) {
        engine::Log::Warning("SetLayer: no layer is named \"" + std::string(layerName) + "\"");
        return;
    }
    SetLayer(target, layer);
}

}  // namespace framework
