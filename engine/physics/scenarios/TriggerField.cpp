/*
 * Builds a repeatable scene of trigger areas in which one seeded generator supplies the places,
 * turns, sizes and headings. The order of the draws is part of the result, so adding or moving one
 * changes the areas that follow.
 */
#include "engine/physics/scenarios/TriggerField.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/scenarios/FieldWalker.h"

namespace engine {
namespace {

constexpr float kFullTurnDegrees = 360.0f;

void AddArea(GameObject& object, bool circle, float size) {
    if (circle) {
        auto* area = object.AddComponent<CircleCollider2D>();
        area->SetIsTrigger(true);
        area->SetRadius(size * 0.5f);
    } else {
        auto* area = object.AddComponent<BoxCollider2D>();
        area->SetIsTrigger(true);
        area->SetSize({size, size});
    }
}

}  // namespace

TriggerField BuildTriggerField(Engine& engine, const TriggerFieldDef& def) {
    Random random(def.seed);
    TriggerField field;
    for (int i = 0; i < def.areaCount; ++i) {
        GameObject& object = engine.scene().CreateGameObject("Area" + std::to_string(i));
        // Braced initialisers are evaluated left to right, so x is drawn before y with every
        // compiler.
        object.transform().SetPosition(
            {random.Range(0.0f, def.fieldSize), random.Range(0.0f, def.fieldSize), 0.0f});
        object.transform().SetEulerAngles({0.0f, 0.0f, random.Range(0.0f, kFullTurnDegrees)});
        AddArea(object, i % 2 == 0, random.Range(def.smallestSize, def.largestSize));
        // With walkerEvery at 4, areas 0, 4 and 8 walk, and all walkers are circles because even
        // indexes are. The value must not be 0, as it is a divisor.
        if (i % def.walkerEvery == 0) {
            const float heading = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
            const Vector2 velocity{std::cos(heading) * def.walkSpeed, std::sin(heading) * def.walkSpeed};
            object.AddComponent<FieldWalker>(velocity, def.fieldSize);
        }
        field.areas.push_back(&object);
    }
    return field;
}

}  // namespace engine
