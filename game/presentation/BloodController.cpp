/*
 * Turns a fraction into the x scale of a fill sprite and passes text to an optional label found on
 * Awake. SetPercent and Clear both go through SetFillWidth, which works from originSizeX and the
 * sprite's own size, not from the present scale, so repeated calls do not add up.
 */
#include "game/presentation/BloodController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void BloodController::Register(engine::ComponentRegistry& registry) {
    registry.Register<BloodController>("BloodController")
        .Field("bloodSp", &BloodController::bloodSp)
        .Field("baseSp", &BloodController::baseSp)
        .Field("originSizeX", &BloodController::originSizeX);
}

void BloodController::Awake() {
    // A bar may be built hidden (the experience bar), so its label is looked for hidden too.
    mLvText = gameObject().GetComponentInChildren<engine::TextRenderer>(true);
}

void BloodController::SetPercent(float value) {
    SetFillWidth(originSizeX * std::clamp(value, 0.0f, 1.0f));
}

void BloodController::SetText(std::string_view content) {
    if (engine::TextRenderer* label = mLvText.Get()) label->SetText(std::string(content));
}

void BloodController::Clear() {
    SetFillWidth(originSizeX);
}

// With originSizeX 2 and a sprite 4 units wide, SetPercent(0.25) asks for a width of 0.5, so the x
// scale becomes 0.125; y and z stay as they are.
void BloodController::SetFillWidth(float width) {
    engine::SpriteRenderer* fill = bloodSp.Get();
    if (!fill) return;
    // Without a picture the scale itself is the width.
    const float spriteWidth = fill->sprite() ? fill->sprite()->worldSize().x : 1.0f;
    // A sprite of no width would mean a division by zero, so the scale is left alone.
    if (spriteWidth <= 0.0f) return;
    engine::Transform& transform = fill->transform();
    engine::Vector3 scale = transform.localScale();
    scale.x = width / spriteWidth;
    transform.SetLocalScale(scale);
}

}  // namespace hushvale
