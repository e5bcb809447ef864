#pragma once

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Where a line of text sits on its object's origin, horizontally; vertically it is centred.
enum class TextAlignment { Left, Center, Right };

// One line of text drawn in the world at its object's transform, sorted with the sprites
// (higher sortingOrder on top). The RenderSystem rasterizes it each frame at the camera's
// scale through its text rasterizer; without one (a headless run) nothing is drawn, but
// the text is kept, so game logic and tests can read it.
class TextRenderer final : public Component {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // The font's size in world units (its pixel size on a camera of 1 pixel per unit).
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    bool bold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }

    // Has text, a size and a colour that is not fully transparent.
    bool IsVisible() const { return !m_text.empty() && m_fontSize > 0.0f && m_color.a > 0.0f; }
    // The lower-left corner of a line `size` units large, relative to the origin.
    Vector2 LocalOrigin(Vector2 size) const;

private:
    std::string m_text;
    float m_fontSize = 0.3f;
    Color m_color = Color::White();
    int m_sortingOrder = 0;
    TextAlignment m_alignment = TextAlignment::Center;
    bool m_bold = false;
};

}  // namespace engine
