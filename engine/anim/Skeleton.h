#pragma once

#include <string>
#include <string_view>

namespace engine {

class ClipSource;

// The facing and the look of a SkeletonAnimation. A skin is a look: its frames are the
// library's with the default skin's name swapped for its own at the start of each sprite name.
class Skeleton final {
public:
    explicit Skeleton(const ClipSource& clips);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    // Only the sign is drawn: negative mirrors the picture, as flipX does. Sizes come from the transform.
    float scaleX() const { return m_scaleX; }
    void SetScaleX(float scale) { m_scaleX = scale; }
    // Drawn mirrored: flipX or a negative scaleX, not both.
    bool IsMirrored() const { return m_flipX != (m_scaleX < 0.0f); }

    // "" is the library's default skin.
    const std::string& skin() const { return m_skin; }
    // A skin the library does not list is refused with an error line; the skin stays.
    bool SetSkin(std::string_view skin);

private:
    const ClipSource& m_clips;
    bool m_flipX = false;
    float m_scaleX = 1.0f;
    std::string m_skin;
};

}  // namespace engine
