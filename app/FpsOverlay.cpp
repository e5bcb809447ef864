/*
 * Counts frames and real seconds in Update and, once kRefreshSeconds have gathered, has Reading
 * turn the two sums into the label's text before both start again from 0.
 */
#include "app/FpsOverlay.h"

#include <cstdio>

#include "app/OverlayCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace hushvale {
namespace {

constexpr engine::Vector2 kMargin{24.0f, -24.0f};
constexpr engine::Vector2 kLabelSize{420.0f, 56.0f};
constexpr int kFontSize = 36;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr size_t kReadingCapacity = 48;

}  // namespace

FpsOverlay& FpsOverlay::Create(engine::Scene& scene) {
    engine::GameObject& root = OverlayCanvas::Make(scene, "FpsOverlay");
    engine::Text& label = OverlayCanvas::AddLabel(root, kMargin, kLabelSize, kFontSize);
    label.SetText(Reading(0, 0.0));
    auto& overlay = *root.AddComponent<FpsOverlay>();
    overlay.m_label = &label;
    return overlay;
}
std::string FpsOverlay::Reading(int frames, double seconds) {
    // Also the text Create shows until the first refresh; the test keeps both divisions below from
    // a zero.
    if (frames <= 0 || seconds <= 0.0) return "-- ms  -- fps";
    char reading[kReadingCapacity];
    std::snprintf(reading, sizeof reading, "%.1f ms  %.0f fps", seconds / frames * kMillisecondsPerSecond,
                  frames / seconds);
    return reading;
}

void FpsOverlay::Update() {
    ++m_frames;
    m_seconds += time().unscaledDeltaTime();
    // At 100 ms a frame the third one passes 0.25 s, giving "100.0 ms  10 fps".
    if (m_seconds < kRefreshSeconds) return;
    if (engine::Text* label = m_label.Get()) label->SetText(Reading(m_frames, m_seconds));
    m_frames = 0;
    m_seconds = 0.0;
}

}  // namespace hushvale
