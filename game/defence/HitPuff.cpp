/*
 * Swells and fades a sprite in one sequence, then hides the object. Play can be called again at
 * any moment, as it resets position, scale and alpha each time.
 */
#include "game/defence/HitPuff.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace hushvale {

void HitPuff::Register(engine::ComponentRegistry& registry) {
    registry.Register<HitPuff>("HitPuff");
}

void HitPuff::Play(engine::Vector3 worldPos) {
    // An old burst left running would reach its callback and hide the object in the middle of the
    // new one.
    m_burst.Kill();
    gameObject().SetActive(true);
    transform().SetPosition(worldPos);
    transform().SetLocalScale(engine::Vector3::One() * kStartScale);
    m_burst = engine::Tween::NewSequence();
    m_burst.Append(engine::Tween::Scale(transform(), kEndScale, kSeconds)).SetTarget(gameObject());
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        engine::Color opaque = sprite->color();
        opaque.a = 1.0f;
        sprite->SetColor(opaque);
        // Join sets the fade beside the swelling, so both share the same 0.35 seconds; the
        // callback appended below comes after both.
        m_burst.Join(engine::Tween::To(
            *sprite, [sprite] { return sprite->color().a; },
            [sprite](float alpha) {
                engine::Color faded = sprite->color();
                faded.a = alpha;
                sprite->SetColor(faded);
            },
            0.0f, kSeconds));
    }
    engine::GameObject& self = gameObject();
    m_burst.AppendCallback([&self] { self.SetActive(false); });
}

}  // namespace hushvale
