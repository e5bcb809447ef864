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
//
// The owner's library field is read through the engine's resources the first time anything
// asks for the library or a clip, so a clip asked for before the owner's Awake (a look made
// under a hidden parent) is still found. A missing or unusable file leaves no library, with
// an error line; an empty path none.
class ClipSource final {
public:
    // `ownerKind` names the component in log lines: "FrameAnimator on 'Ghost1'".
    ClipSource(std::string_view ownerKind, const Component& owner, const AssetRef<AnimationLibrary>& libraryField);
    ClipSource(const ClipSource&) = delete;
    ClipSource& operator=(const ClipSource&) = delete;

    // Replaces the library field's.
    void SetLibrary(std::shared_ptr<const AnimationLibrary> library);
    const AnimationLibrary* library() const;
    std::string_view defaultSkin() const;

    // Shares the library, so a clip outlives a library swap for whoever still plays it.
    std::shared_ptr<const AnimationClip> Find(std::string_view name);
    std::string Describe() const;

private:
    std::shared_ptr<const AnimationClip> StandIn(std::string_view name);
    void LoadLibraryField() const;

    std::string_view m_ownerKind;
    const Component& m_owner;
    const AssetRef<AnimationLibrary>& m_libraryField;
    // Filled on first use: loading is how the library is looked at, not a change to it.
    mutable std::shared_ptr<const AnimationLibrary> m_library;
    mutable bool m_libraryFieldRead = false;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> m_standIns;
};

}  // namespace engine
