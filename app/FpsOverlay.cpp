/*
 * Measures the frame rate and shows it as a line of text. Create builds a canvas object with a
 * child label and gives that label to the component. From then on Update gathers frames and real
 * time until the refresh interval has filled, has Reading format the mean, and starts counting
 * again.
 */
#include "app/FpsOverlay.h"

#include <cstdio>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hushvale {
namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
// Negative y moves down, as the top edge is at y = 1.
constexpr engine::Vector2 kMargin{24.0f, -24.0f};
constexpr engine::Vector2 kLabelSize{420.0f, 56.0f};
constexpr int kFontSize = 36;
constexpr engine::Color kReadable{0.95f, 0.82f, 0.42f};  // moonlight, over any backdrop
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr size_t kReadingCapacity = 48;

}  // namespace

FpsOverlay& FpsOverlay::Create(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("FpsOverlay");
    root.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    engine::GameObject& labelObject = scene.CreateGameObject("Reading", &root.transform());
    engine::RectTransform& rect = engine::RectTransform::Ensure(labelObject);
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetPivot(kTopLeft);
    rect.SetAnchoredPosition(kMargin);
    rect.SetSizeDelta(kLabelSize);
    engine::Text& label = *labelObject.AddComponent<engine::Text>();
    label.SetFontSize(kFontSize);
    label.SetColor(kReadable);
    label.SetRaycastTarget(false);  // taps under the reading reach the game
    label.SetText(Reading(0, 0.0));
    auto& overlay = *root.AddComponent<FpsOverlay>();
    overlay.m_label = &label;
    return overlay;
}

// 15 frames in 0.25 s give 0.25 / 15 * 1000 = 16.7 ms and 15 / 0.25 = 60 fps. The guard keeps both
// divisions away from zero and supplies the placeholder shown until the first interval is full.
std::string FpsOverlay::Reading(int frames, double seconds) {
    if (frames <= 0 || seconds <= 0.0) return "-- ms  -- fps";
    char reading[kReadingCapacity];
    std::snprintf(reading, sizeof reading, "%.1f ms  %.0f fps", seconds / frames * kMillisecondsPerSecond,
                  frames / seconds);
    return reading;
}

void FpsOverlay::Update() {
    ++m_frames;
    // Unscaled time, so slowing or pausing the game's clock does not distort the figure.
    m_seconds += time().unscaledDeltaTime();
    if (m_seconds < kRefreshSeconds) return;
    // The label is held by handle and may be gone; the counters restart either way.
    if (engine::Text* label = m_label.Get()) label->SetText(Reading(m_frames, m_seconds));
    m_frames = 0;
    m_seconds = 0.0;
}

}  // namespace hushvale
