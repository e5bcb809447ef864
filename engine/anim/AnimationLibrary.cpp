/*
 * Turns JSON text into an immutable set of clips and skins and answers lookups by name. The asset
 * kind's Decode passes the source to FromJson, which parses the text and leaves the checking of
 * its contents to AnimationLibraryReader. A null from either step goes back to the caller.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibraryReader.h"
#include "engine/resources/JsonText.h"

namespace engine {
namespace {

std::unique_ptr<Asset> Decode(AssetSource& source) {
    return AnimationLibrary::FromJson(source.path, source.bytes);
}

}  // namespace

AnimationLibrary::AnimationLibrary(std::string_view path, std::vector<AnimationClip> clips,
                                   std::vector<std::string> skins)
    : Asset(path), m_clips(std::move(clips)), m_skins(std::move(skins)) {}

std::unique_ptr<AnimationLibrary> AnimationLibrary::FromJson(std::string_view path, std::string_view text) {
    const auto document = JsonText::ParseLogged(path, text);
    if (!document) return nullptr;
    return AnimationLibraryReader(path).Read(*document);
}

const AssetKind& AnimationLibrary::Kind() {
    static const AssetKind kind{"animation library", {".json"}, &Decode};
    return kind;
}

// A linear search for the exact name. The pointer refers into m_clips, so it must not be used
// after the library is gone.
const AnimationClip* AnimationLibrary::Find(std::string_view name) const {
    auto found = std::find_if(m_clips.begin(), m_clips.end(),
                              [name](const AnimationClip& clip) { return clip.name == name; });
    return found == m_clips.end() ? nullptr : &*found;
}

bool AnimationLibrary::HasSkin(std::string_view skin) const {
    return std::find(m_skins.begin(), m_skins.end(), skin) != m_skins.end();
}

// The view refers to text owned by the library.
std::string_view AnimationLibrary::defaultSkin() const {
    return m_skins.empty() ? std::string_view() : std::string_view(m_skins.front());
}

}  // namespace engine
