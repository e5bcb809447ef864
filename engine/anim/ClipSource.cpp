#include "engine/anim/ClipSource.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

ClipSource::ClipSource(std::string_view ownerKind, const Component& owner,
                       const AssetRef<AnimationLibrary>& libraryField)
    : m_ownerKind(ownerKind), m_owner(owner), m_libraryField(libraryField) {}

void ClipSource::SetLibrary(std::shared_ptr<const AnimationLibrary> library) {
    m_library = std::move(library);
    // Keeps a later lookup from loading the field's path over this library, even when it is null.
    m_libraryFieldRead = true;
}

const AnimationLibrary* ClipSource::library() const {
    LoadLibraryField();
    return m_library.get();
}

std::string_view ClipSource::defaultSkin() const {
    const AnimationLibrary* loaded = library();
    return loaded ? loaded->defaultSkin() : std::string_view();
}

void ClipSource::LoadLibraryField() const {
    if (m_libraryFieldRead) return;
    // Set before loading, so a failed load is reported once and not tried again at each lookup.
    m_libraryFieldRead = true;
    if (m_libraryField.IsEmpty()) return;
    m_library = Resources::For(m_owner.engine()).Load<AnimationLibrary>(m_libraryField.path);
    if (!m_library) Log::Error(Describe() + ": no usable animation library at '" + m_libraryField.path + "'");
}

std::shared_ptr<const AnimationClip> ClipSource::Find(std::string_view name) {
    LoadLibraryField();
    if (m_library) {
        // The returned pointer points at the clip but counts as an owner of the whole library.
        if (const AnimationClip* clip = m_library->Find(name))
            return std::shared_ptr<const AnimationClip>(m_library, clip);
    }
    return StandIn(name);
}

std::string ClipSource::Describe() const {
    return std::string(m_ownerKind) + " on '" + m_owner.gameObject().name() + "'";
}

std::shared_ptr<const AnimationClip> ClipSource::StandIn(std::string_view name) {
    if (auto known = m_standIns.find(name); known != m_standIns.end()) return known->second;
    const std::string where = m_library ? "in '" + m_library->path() + "'" : "(it has no animation library)";
    Log::Error(Describe() + ": no clip '" + std::string(name) + "' " + where +
               "; it plays as an empty clip that ends at once");
    auto standIn = std::make_shared<AnimationClip>();
    standIn->name = std::string(name);
    return m_standIns.emplace(std::string(name), std::move(standIn)).first->second;
}

}  // namespace engine
