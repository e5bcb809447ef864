/*
 * Checks a requested skin against the clip source's current library before storing it, so a
 * refused name leaves the previous look in place.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/ClipSource.h"
#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(const ClipSource& clips) : m_clips(clips) {}

bool Skeleton::SetSkin(std::string_view skin) {
    const AnimationLibrary* library = m_clips.library();
    // The empty name skips the lookup, so going back to the default look succeeds even with no
    // library.
    if (!skin.empty() && !(library && library->HasSkin(skin))) {
        const std::string where = library ? "in '" + library->path() + "'" : "(it has no animation library)";
        Log::Error(m_clips.Describe() + ": no skin '" + std::string(skin) + "' " + where +
                   "; the skin stays '" + (m_skin.empty() ? std::string(m_clips.defaultSkin()) : m_skin) +
                   "'");
        return false;
    }
    m_skin = skin;
    return true;
}

}  // namespace engine
