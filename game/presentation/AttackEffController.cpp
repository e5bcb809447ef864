/*
 * Drives the alpha of one sprite: zero on Awake, full on Show, then tweened back to zero. The
 * colour's other channels are kept, and without a sprite nothing happens.
 */
#include "game/presentation/AttackEffController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"  // the handle Tween answers needs it complete

namespace hushvale {
namespace {

void SetAlpha(engine::SpriteRenderer& sprite, float alpha) {
    engine::Color color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace

void AttackEffController::Register(engine::ComponentRegistry& registry) {
    registry.Register<AttackEffController>("AttackEffController").Field("sp", &AttackEffController::sp);
}

void AttackEffController::Awake() {
    if (engine::SpriteRenderer* flash = sp.Get()) SetAlpha(*flash, 0.0f);
}

void AttackEffController::Show() {
    engine::SpriteRenderer* flash = sp.Get();
    if (!flash) return;
    // An older fade would go on writing its own alpha over the new one; a second hit after 0.4
    // seconds therefore starts a full 0.8 second fade from 1.
    engine::Tween::KillTweensOf(*flash);
    SetAlpha(*flash, 1.0f);
    engine::Tween::To<float>(
        *flash, [flash] { return flash->color().a; }, [flash](float alpha) { SetAlpha(*flash, alpha); }, 0.0f,
        kFadeSeconds);
}

}  // namespace hushvale
