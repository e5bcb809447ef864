/*
 * Looks up atlas pictures by name and builds an endless fade on a sprite's alpha. A lookup does
 * not create the atlas manager, so asking too early fails the same way as an unknown name.
 */
#include "game/world/WorldSprites.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTiming.h"
#include "framework/atlases/AtlasMgr.h"

namespace hushvale {
namespace {

constexpr float kBlinkSeconds = 2.0f;

}  // namespace

engine::SpritePtr WorldSprites::Get(std::string_view name, AtlasType atlas) {
    const framework::AtlasMgr* atlases = framework::AtlasMgr::InstanceNotAutoCreate();
    engine::SpritePtr sprite = atlases ? atlases->GetSprite(name, atlas) : nullptr;
    if (!sprite) engine::Log::Error(std::string(name) + "图片没有在图集里面找到");
    return sprite;
}

engine::TweenHandle WorldSprites::Blink(engine::SpriteRenderer& sprite) {
    engine::TweenHandle blink = engine::Tween::To(
        sprite, [&sprite] { return sprite.color().a; },
        [&sprite](float a) {
            // The colour is read afresh at each step and only its alpha replaced, so a tint set
            // during the blink is kept.
            engine::Color color = sprite.color();
            color.a = a;
            sprite.SetColor(color);
        },
        0.0f, kBlinkSeconds);
    // The cubic ease lingers near the start: from alpha 1, halfway through the fade it is still 1
    // - 0.5 * 0.5 * 0.5 = 0.875.
    blink.SetLoops(engine::TweenTiming::kEndless, engine::LoopType::Yoyo).SetEase(engine::Ease::InCubic);
    return blink;
}

}  // namespace hushvale
