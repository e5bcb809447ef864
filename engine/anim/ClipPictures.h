#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"

namespace engine {

class AnimationSprites;
class SpriteRenderer;

// The pictures of the clips one component shows, looked up once per clip and skin.
class ClipPictures final {
public:
    // Frame names written with the default skin are shown with `skin`'s: with "Survivor1" the
    // default, skin "Survivor2" shows "Survivor2_run_0" for "Survivor1_run_0". Names that do
    // not start with the default skin are left as they are.
    void UseSkin(std::string_view defaultSkin, std::string_view skin);
    void Clear() { m_byClip.clear(); }

    // A picture that cannot be found leaves the renderer's as it is.
    void Show(SpriteRenderer& renderer, const AnimationClip& clip, int frame, AnimationSprites& sprites);

private:
    const std::vector<SpritePtr>& Of(const AnimationClip& clip, AnimationSprites& sprites);
    SpriteRef Skinned(const SpriteRef& frame) const;

    std::string m_fromPrefix;  // "Survivor1_"; empty when frames show as written
    std::string m_toPrefix;
    uint64_t m_revision = 0;  // of the resolver the pictures were found with
    std::unordered_map<const AnimationClip*, std::vector<SpritePtr>> m_byClip;
};

}  // namespace engine
