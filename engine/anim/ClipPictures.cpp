/*
 * Finds the pictures of a clip's frames through AnimationSprites, keeps them per clip, and puts
 * the current one on a renderer. A change of skin prefix or of resolver revision empties the
 * cache, and the next Show fills it again.
 */
#include "engine/anim/ClipPictures.h"

#include "engine/anim/AnimationSprites.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Looks and clips are joined by it in sprite names: "<look>_<clip>_<n>".
constexpr char kSkinSeparator = '_';

}  // namespace

void ClipPictures::UseSkin(std::string_view defaultSkin, std::string_view skin) {
    // No swap leaves both prefixes empty, which Skinned takes as "show as written".
    const bool swap = !skin.empty() && skin != defaultSkin;
    std::string from = swap ? std::string(defaultSkin) + kSkinSeparator : std::string();
    std::string to = swap ? std::string(skin) + kSkinSeparator : std::string();
    if (from == m_fromPrefix && to == m_toPrefix) return;
    m_fromPrefix = std::move(from);
    m_toPrefix = std::move(to);
    Clear();
}

void ClipPictures::Show(SpriteRenderer& renderer, const AnimationClip& clip, int frame,
                        AnimationSprites& sprites) {
    const std::vector<SpritePtr>& pictures = Of(clip, sprites);
    if (frame < 0 || frame >= static_cast<int>(pictures.size())) return;
    const SpritePtr& picture = pictures[frame];
    if (picture && picture != renderer.sprite()) renderer.SetSprite(picture);
}

const std::vector<SpritePtr>& ClipPictures::Of(const AnimationClip& clip, AnimationSprites& sprites) {
    if (sprites.revision() != m_revision) {
        Clear();
        m_revision = sprites.revision();
    }
    // The key is the clip's address, so the cache must be cleared when clips are freed, or a new
    // clip at an old address would get the wrong pictures.
    auto [entry, added] = m_byClip.try_emplace(&clip);
    if (added) {
        entry->second.reserve(clip.frames.size());
        // A failed lookup is stored as null too, which keeps indices equal to frame numbers.
        for (const SpriteRef& frame : clip.frames) entry->second.push_back(sprites.Resolve(Skinned(frame)));
    }
    return entry->second;
}

SpriteRef ClipPictures::Skinned(const SpriteRef& frame) const {
    // The prefix includes the separator, so "Survivor10_run_0" is not taken for a "Survivor1"
    // frame.
    if (m_fromPrefix.empty() || !frame.sprite.starts_with(m_fromPrefix)) return frame;
    return {frame.atlas, m_toPrefix + frame.sprite.substr(m_fromPrefix.size())};
}

}  // namespace engine
