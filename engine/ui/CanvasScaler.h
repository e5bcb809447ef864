#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sets how many screen pixels a canvas unit covers, on a root canvas. Scaling with
// the screen size blends the width ratio and the height ratio geometrically by the
// match factor (0 = follow the width, 1 = follow the height), so a screen twice the
// reference in both directions gets a scale of 2 whatever the factor.
class CanvasScaler final : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 kPortraitReference{1080.0f, 1920.0f};

    ScaleMode scaleMode() const { return m_mode; }
    void SetScaleMode(ScaleMode mode) { m_mode = mode; }
    Vector2 referenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 resolution) { m_reference = resolution; }
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    // Used by ConstantPixelSize.
    float scaleFactor() const { return m_constantScale; }
    void SetScaleFactor(float scale) { m_constantScale = scale; }

    // Pixels per canvas unit on a screen of that size (pixels); never 0.
    float ScaleFor(Vector2 screenSize) const;

    void DescribeTo(UiNode& node) override;

private:
    static constexpr float kMinimumScale = 1e-4f;

    ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_reference = kPortraitReference;
    float m_match = 0.0f;
    float m_constantScale = 1.0f;
};

}  // namespace engine
