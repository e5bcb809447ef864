#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace engine {

// The clips of one character or effect, read from a JSON file (docs/animation.md) and
// loaded like any asset: Resources::Load<AnimationLibrary>("Anim/Survivor1"). A skin is a
// look: the first skin is the one the frame names are written with.
class AnimationLibrary final : public Asset {
public:
    static constexpr int kFormatVersion = 1;

    AnimationLibrary(std::string_view path, std::vector<AnimationClip> clips, std::vector<std::string> skins);

    // Null when the text is not a usable library. Every problem is one error line naming
    // the path and the place: "Anim/Ghost1: clips[2] (attack).fps: expected a number above 0".
    static std::unique_ptr<AnimationLibrary> FromJson(std::string_view path, std::string_view text);
    static const AssetKind& Kind();

    // Null when there is no clip of that name.
    const AnimationClip* Find(std::string_view name) const;
    const std::vector<AnimationClip>& clips() const { return m_clips; }
    const std::vector<std::string>& skins() const { return m_skins; }
    bool HasSkin(std::string_view skin) const;
    // "" for a library without skins.
    std::string_view defaultSkin() const;

private:
    std::vector<AnimationClip> m_clips;
    std::vector<std::string> m_skins;
};

}  // namespace engine
