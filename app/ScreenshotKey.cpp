/*
 * Turns a key press into a saved picture in stages. Update asks the capture for a frame, the
 * capture hands the pixels to Save, and Save leaves a message that a later Update shows as a tip.
 * The file name comes from the local time and from what the folder already holds.
 */
#include "app/ScreenshotKey.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PngFile.h"
#include "game/menus/MenuServices.h"
#include "game/popups/TipController.h"

namespace hushvale {
namespace {

constexpr size_t kStampCapacity = 32;
constexpr int kMostTriesForAName = 100;

}  // namespace

ScreenshotKey& ScreenshotKey::Create(engine::Engine& engine, engine::FrameCapture& capture,
                                     std::function<void()> redraw) {
    auto& key = *engine.scene().CreateGameObject("ScreenshotKey").AddComponent<ScreenshotKey>();
    key.m_capture = &capture;
    key.m_redraw = std::move(redraw);
    return key;
}

std::filesystem::path ScreenshotKey::FreeName(const std::filesystem::path& folder, std::time_t when) {
    std::array<char, kStampCapacity> stamp{};
    std::tm local{};
    localtime_r(&when, &local);
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d-%H%M%S", &local);
    const std::string base = std::string("hushvale-") + stamp.data();
    std::filesystem::path file = folder / (base + ".png");
    // With an error code, exists answers false instead of throwing when the folder cannot be
    // looked at, so the loop ends and the trouble shows up when the file is written.
    std::error_code error;
    // The stamp is exact to the second only, so a second picture within the same second gets the
    // suffix -2, the next one -3, and so on.
    for (int again = 2; std::filesystem::exists(file, error) && again <= kMostTriesForAName; ++again)
        file = folder / (base + "-" + std::to_string(again) + ".png");
    return file;
}

void ScreenshotKey::Update() {
    // Stands before the early return below, so the message appears without another key press.
    if (m_said) {
        TipController::ShowTip(*m_said, kTipSeconds);
        m_said.reset();
    }
    // A press while an earlier request is still waiting is dropped, so requests do not pile up.
    if (!m_capture || m_capture->requested() || !engine::Input::Of(engine()).GetKeyDown(engine::Key::F12)) return;
    m_capture->Request([this](const engine::PixelImage* frame) { Save(frame); });
    if (m_redraw) m_redraw();
}

void ScreenshotKey::Save(const engine::PixelImage* frame) {
    const std::optional<std::filesystem::path> folder = engine::PicturesFolder::Find();
    std::error_code error;
    if (frame && folder) std::filesystem::create_directories(*folder, error);
    const std::filesystem::path file = folder ? FreeName(*folder, std::time(nullptr)) : std::filesystem::path();
    // The tests run left to right, so the frame is dereferenced only once it is known to exist and
    // the folder is ready.
    if (!frame || !folder || error || !engine::WritePng(*frame, file.string())) {
        engine::Log::Warning("the screenshot could not be saved" + (file.empty() ? "" : " to " + file.string()));
        m_said = MenuServices::Localized(kFailedKey);
        return;
    }
    engine::Log::Info("screenshot saved to " + file.string());
    m_said = MenuServices::Localized(kSavedKey, file.string());
}

}  // namespace hushvale
