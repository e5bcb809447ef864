#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
class FrameCapture;
struct PixelImage;
}  // namespace engine

namespace hushvale {

// F12 saves the next frame as a PNG in the user's pictures folder ("hushvale-<date>-<time>.png")
// and says where in the tip banner, or that it could not.
class ScreenshotKey final : public engine::Component {
public:
    static constexpr std::string_view kSavedKey = "Screenshot saved to {0}";
    static constexpr std::string_view kFailedKey = "The screenshot could not be saved";
    static constexpr int kTipSeconds = 3;

    // `redraw` makes sure the next frame is drawn, not skipped as unchanged; the capture must
    // outlive the engine's frames.
    static ScreenshotKey& Create(engine::Engine& engine, engine::FrameCapture& capture, std::function<void()> redraw);
    // A name in `folder` that no file has yet, for a picture taken at `when`.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, std::time_t when);

protected:
    void Update() override;

private:
    void Save(const engine::PixelImage* frame);

    engine::FrameCapture* m_capture = nullptr;
    std::function<void()> m_redraw;
    // What the banner says once the frame was saved: the banner cannot open while a frame draws.
    std::optional<std::string> m_said;
};

}  // namespace hushvale
