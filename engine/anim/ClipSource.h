#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/resources/AssetRef.h"

namespace engine {

class Component;

// The clips one component plays: its library's and, for a name the library lacks, an empty
// stand-in of that name (reported once) that is over as soon as it starts. So a wrong name
// never holds up game logic that waits for a clip to end.
class ClipSource final {
public:
    // `ownerKind` names the component in log lines: "FrameAnimator on 'Ghost1'".
    ClipSource(std::string_view ownerKind, const Component& owner);
    ClipSource(const ClipSource&) = delete;
    ClipSource& operator=(const ClipSource&) = delete;

    void SetLibrary(std::shared_ptr<const AnimationLibrary> library);
    // Through the engine's resources. A missing or unusable file leaves no library, with an
    // error line; an empty path changes nothing.
    void Load(const AssetRef<AnimationLibrary>& library);
    const AnimationLibrary* library() const { return m_library.get(); }
    std::string_view defaultSkin() const { return m_library ? m_library->defaultSkin() : std::string_view(); }

    // Shares the library, so a clip outlives a library swap for whoever still plays it.
    std::shared_ptr<const AnimationClip> Find(std::string_view name);
    std::string Describe() const;

private:
    std::shared_ptr<const AnimationClip> StandIn(std::string_view name);

    std::string_view m_ownerKind;
    const Component& m_owner;
    std::shared_ptr<const AnimationLibrary> m_library;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> m_standIns;
};

}  // namespace engine
