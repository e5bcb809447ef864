/*
 * Measures each frame and shows the figures on a panel that F3 toggles. Create builds the panel
 * and hooks the Input and Render phases, which time the engine's step. Update then joins that time
 * with the frame's length and the meter's drawing time into a Sample. The graph's history fills
 * even while the panel is hidden, whereas samples for the text gather only while it is shown. The
 * bars follow every frame, but the text changes once per kRefreshSeconds, from the mean of the
 * samples since the last change.
 */
#include "app/DiagnosticsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "app/OverlayCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeteredRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/atlases/AtlasMgr.h"

namespace hushvale {
namespace {

constexpr engine::Vector2 kPanelAt{16.0f, -96.0f};  // below the --fps line
constexpr engine::Vector2 kPanelSize{560.0f, 360.0f};
constexpr engine::Vector2 kLabelAt{16.0f, -12.0f};
constexpr engine::Vector2 kLabelSize{528.0f, 200.0f};
constexpr int kFontSize = 30;
constexpr float kGraphLeft = 16.0f;
// 16 units above the panel's lower edge at -360. With the graph 120 high its top is at -224, 12
// below the label's end at -212 (-12 - 200).
constexpr float kGraphBottom = -344.0f;
constexpr float kGraphHeight = 120.0f;
constexpr float kBarWidth = 528.0f / DiagnosticsOverlay::kGraphFrames;
constexpr engine::Color kBackdrop{0x12 / 255.0f, 0x14 / 255.0f, 0x2A / 255.0f, 0.85f};
constexpr engine::Color kSmooth{0x6B / 255.0f, 0xD6 / 255.0f, 0x8A / 255.0f};
constexpr engine::Color kSlow{0xF2 / 255.0f, 0xD1 / 255.0f, 0x6B / 255.0f};
constexpr engine::Color kStalled{0xE5 / 255.0f, 0x56 / 255.0f, 0x6D / 255.0f};
constexpr engine::Color kGuide{0xE8 / 255.0f, 0xE6 / 255.0f, 0xFF / 255.0f, 0.5f};
constexpr float kGuideThickness = 2.0f;
constexpr double kMilliseconds = 1000.0;
constexpr double kPercent = 100.0;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr size_t kReadingCapacity = 256;
constexpr std::string_view kWhiteSprite = "overlay_white";

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Linear up to kGraphTopSeconds and flat beyond: 1/60 s gives 40, 25 ms gives 60, and anything
// from 50 ms on gives the full 120.
float BarHeight(double seconds) {
    return kGraphHeight * static_cast<float>(std::min(seconds / DiagnosticsOverlay::kGraphTopSeconds, 1.0));
}

engine::Color BarColour(double seconds) {
    if (seconds <= DiagnosticsOverlay::kSmoothSeconds) return kSmooth;
    return seconds <= DiagnosticsOverlay::kSlowSeconds ? kSlow : kStalled;
}

std::string Metered(long value) {
    return value < 0 ? "--" : std::to_string(value);
}

}  // namespace

DiagnosticsOverlay& DiagnosticsOverlay::Create(engine::Engine& engine, const engine::MeteredRenderer* meter) {
    engine::GameObject& root = OverlayCanvas::Make(engine.scene(), "DiagnosticsOverlay");
    auto& overlay = *root.AddComponent<DiagnosticsOverlay>();
    overlay.m_meter = meter;
    engine::GameObject& panel = OverlayCanvas::AddBox(root, "Panel", kPanelAt, kPanelSize, kBackdrop).gameObject();
    overlay.m_panel = &panel;
    overlay.m_label = &OverlayCanvas::AddLabel(panel, kLabelAt, kLabelSize, kFontSize);
    for (int bar = 0; bar < kGraphFrames; ++bar) {
        const engine::Vector2 at{kGraphLeft + kBarWidth * static_cast<float>(bar), kGraphBottom};
        engine::Image& image = OverlayCanvas::AddBox(panel, "Bar", at, {kBarWidth, 0.0f}, kSmooth);
        image.GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.0f});  // grows upwards
        overlay.m_bars.emplace_back(&image);
    }
    OverlayCanvas::AddBox(panel, "Smooth", {kGraphLeft, kGraphBottom + BarHeight(kSmoothSeconds)},
                          {kBarWidth * kGraphFrames, kGuideThickness}, kGuide);
    // The Input phase opens every frame; a Render hook added now runs after the RenderSystem's.
    overlay.m_stepStarts = engine.AddPhaseHook(engine::FramePhase::Input,
                                               [&overlay] { overlay.m_stepStart = std::chrono::steady_clock::now(); });
    overlay.m_stepEnds = engine.AddPhaseHook(engine::FramePhase::Render, [&overlay] {
        overlay.m_lastStepSeconds = Seconds(std::chrono::steady_clock::now() - overlay.m_stepStart);
    });
    // Only the panel goes inactive, not the root that holds this component, so Update still runs
    // and hears F3.
    overlay.Show(false);
    return overlay;
}

std::string DiagnosticsOverlay::Reading(const std::vector<Sample>& samples, const Counts& counts) {
    // Holds sums, not means, until the divisions below. Two frames of 20 and 30 ms sum to 0.050 s:
    // 25.0 ms a frame and 2 / 0.050 = 40 fps.
    Sample mean;
    for (const Sample& sample : samples) {
        mean.frameSeconds += sample.frameSeconds;
        mean.stepSeconds += sample.stepSeconds;
        mean.drawSeconds += sample.drawSeconds;
    }
    char reading[kReadingCapacity];
    if (samples.empty() || mean.frameSeconds <= 0.0) {
        std::snprintf(reading, sizeof reading, "frame -- ms\nstep --  draw --\nobjects %zu\ndraw calls %s\ntextures %s",
                      counts.objects, Metered(counts.drawCalls).c_str(), Metered(counts.textures).c_str());
        return reading;
    }
    const double frames = static_cast<double>(samples.size());
    // The step includes the drawing, so it is taken out to keep the two shares apart: sums of
    // 0.020 s step and 0.008 s draw over 0.050 s print 24 % and 16 %. The floor at 0 covers a draw
    // time above the step's, as the two are measured separately.
    const double work = std::max(mean.stepSeconds - mean.drawSeconds, 0.0);
    std::snprintf(reading, sizeof reading,
                  "frame %.1f ms (%.0f fps)\nstep %.1f ms (%.0f %%)  draw %.1f ms (%.0f %%)\nobjects %zu\n"
                  "draw calls %s\ntextures %s (%.1f MB)",
                  mean.frameSeconds / frames * kMilliseconds, frames / mean.frameSeconds,
                  work / frames * kMilliseconds, work / mean.frameSeconds * kPercent,
                  mean.drawSeconds / frames * kMilliseconds, mean.drawSeconds / mean.frameSeconds * kPercent,
                  counts.objects, Metered(counts.drawCalls).c_str(), Metered(counts.textures).c_str(),
                  counts.textureMegabytes);
    return reading;
}

const engine::Text* DiagnosticsOverlay::Label() const {
    return m_label.Get();
}

bool DiagnosticsOverlay::shown() const {
    return m_panel && m_panel->activeSelf();
}

void DiagnosticsOverlay::Show(bool shown) {
    // Comes before the panel turns active, so that the boxes can get their sprite before they
    // appear.
    if (shown) Paint();
    if (m_panel) m_panel->SetActive(shown);
    // With 0 left, the Update that heard F3 writes the text at once, from the one sample it has
    // just recorded.
    m_refreshIn = 0.0;
    m_sinceRefresh.clear();
}

void DiagnosticsOverlay::Update() {
    if (engine::Input::Of(engine()).GetKeyDown(engine::Key::F3)) Show(!shown());
    Record();
    if (!shown()) return;
    DrawGraph();
    m_refreshIn -= time().unscaledDeltaTime();
    if (m_refreshIn > 0.0) return;
    if (engine::Text* label = m_label.Get()) label->SetText(Reading(m_sinceRefresh, Count()));
    m_sinceRefresh.clear();
    // Counts down afresh instead of carrying the overshoot over: with 20 ms frames the text
    // changes at every 13th frame (0.26 s).
    m_refreshIn = kRefreshSeconds;
}

// The last whole frame: its real length, and the step and drawing measured in it.
void DiagnosticsOverlay::Record() {
    const Sample sample{time().unscaledDeltaTime(), m_lastStepSeconds, m_meter ? m_meter->lastFrameSeconds() : 0.0};
    m_frameTimes.push_back(sample.frameSeconds);
    // The cap keeps the history no longer than the row of bars; DrawGraph subtracts the two
    // unsigned sizes and would wrap round otherwise.
    if (m_frameTimes.size() > static_cast<size_t>(kGraphFrames)) m_frameTimes.pop_front();
    // Update clears these only while the panel is shown, so gathering them when hidden would grow
    // the list without end.
    if (shown()) m_sinceRefresh.push_back(sample);
}

void DiagnosticsOverlay::DrawGraph() {
    // After 3 frames `empty` is 177: bars 0 to 176 have height 0 and bars 177 to 179 show the
    // three, newest at the right.
    const size_t empty = m_bars.size() - m_frameTimes.size();  // the oldest bars, before the first frame
    for (size_t bar = 0; bar < m_bars.size(); ++bar) {
        engine::Image* image = m_bars[bar].Get();
        if (!image) continue;
        const double seconds = bar < empty ? 0.0 : m_frameTimes[bar - empty];
        image->GetComponent<engine::RectTransform>()->SetSizeDelta({kBarWidth, BarHeight(seconds)});
        image->SetColor(BarColour(seconds));
    }
}

// The boxes take their plain sprite when first shown: the atlases load after the overlay is made.
void DiagnosticsOverlay::Paint() {
    if (m_painted || !m_panel) return;
    const framework::AtlasMgr* atlases = framework::AtlasMgr::Instance();
    const engine::SpritePtr white = atlases ? atlases->GetSprite(kWhiteSprite, framework::AtlasType::UI) : nullptr;
    // m_painted stays false, so the next F3 that shows the panel tries again.
    if (!white) return;
    // The panel's own backdrop is among them.
    for (engine::Image* box : m_panel->GetComponentsInChildren<engine::Image>(true)) box->SetSprite(white);
    m_painted = true;
}

DiagnosticsOverlay::Counts DiagnosticsOverlay::Count() const {
    Counts counts;
    counts.objects = scene().ObjectCount();
    // Returns with drawCalls and textures still at -1, which Metered prints as "--".
    if (!m_meter) return counts;
    counts.drawCalls = static_cast<long>(m_meter->lastFrameDraws());
    counts.textures = static_cast<long>(m_meter->textureCount());
    counts.textureMegabytes = static_cast<double>(m_meter->textureBytes()) / kMegabyte;
    return counts;
}

}  // namespace hushvale
