/*
 * Boots the resources, builds one level from its tile map and shows it through a framing camera,
 * live or as a picture. Build makes the camera and starts BootLevel, a routine that waits for
 * BootWorld, reads the map, builds the level and then dresses it. The level is therefore not ready
 * when Build returns; frames have to run first. Render does this in an engine of its own with an
 * off-screen renderer, and WriteScreenshot saves the result.
 */
#include "game/world/LevelDemo.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedScreenSize.h"
#include "engine/core/Screen.h"
#include "engine/platform/FrameDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tilemap/TiledMap.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/core/RoutineCtr.h"
#include "game/data/ConfigController.h"
#include "game/data/ResourceSources.h"
#include "game/world/DoorWayObj.h"
#include "game/world/LevelInfo.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr engine::Color kNightNavy{0x1B / 255.0f, 0x1F / 255.0f, 0x3B / 255.0f};
constexpr float kFrameMargin = 1.02f;  // of the level's size, so the outer walls are not cut
constexpr int kRoomWithButtons = 0;


// The whole map in view, centred, whatever the screen's shape.
void FrameLevel(engine::Camera& camera, const engine::TiledMap& map) {
    const float width = static_cast<float>(map.width);
    const float height = static_cast<float>(map.height);
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // One world unit per map cell with the origin at a corner, so the centre lies at half the
    // size.
    camera.transform().SetPosition({width / 2.0f, height / 2.0f, 0.0f});
    // The orthographic size is half the visible height, so the half width is divided by the aspect
    // to compare. A 30 by 40 map on 1080 by 1920 (aspect 0.5625) needs 20 for its height and 26.7
    // for its width; the larger wins, and the margin makes it 27.2.
    camera.SetOrthographicSize(std::max(height / 2.0f, width / 2.0f / aspect) * kFrameMargin);
}

// Every place offered, every other door shut, one selection and one room's door buttons.
void ShowOff(const LevelInfo& level) {
    for (const auto& handle : level.RoomControllerList()) {
        RoomController* room = handle.Get();
        if (!room) continue;
        room->ShowAllLevelPlace();
        if (room->RoomId % 2 == 1) room->OpenDoor(false, false);
    }
    RoomController* shown = level.GetRoomController(kRoomWithButtons);
    if (!shown) return;
    if (!shown->UpLevelObjs().empty()) {
        if (const UpLevelPlaceObj* place = shown->UpLevelObjs().front().Get()) {
            shown->ShowHighLight(true, place->transform().position());
        }
    }
    if (DoorWayObj* way = shown->MyDoorWayObj()) {
        // Called directly, as no survivor walks into the area here to bring the buttons up.
        way->ChangeDoorState();
        way->SetUIPos();
    }
}

// Takes the camera by handle, because it may be gone by the time the waiting is over. An
// unreadable map ends the routine with no level built.
engine::Routine BootLevel(engine::Engine& engine, engine::Handle<engine::Camera> camera) {
    co_yield LevelDemo::BootWorld(engine);
    const std::optional<engine::TiledMap> map = LevelLoader::ReadMap(engine, LevelLoader::kLevel1Path);
    if (!map) co_return;
    engine::GameObject& level = LevelLoader::Build(engine, *map, "Level1");
    if (engine::Camera* view = camera.Get()) FrameLevel(*view, *map);
    if (const LevelInfo* info = level.GetComponent<LevelInfo>()) ShowOff(*info);
}

}  // namespace

engine::Routine LevelDemo::BootWorld(engine::Engine& engine) {
    co_yield framework::AtlasMgr::Instance()->Load();
    ConfigController& config = *ConfigController::Instance();
    // The source must be set before LoadNow, which reads from it.
    config.SetTextSource(ResourceSources::Texts(engine));
    config.LoadNow();
}

void LevelDemo::Build(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.scene().CreateGameObject("Main Camera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->SetBackgroundColor(kNightNavy);
    framework::RoutineCtr::DoRoutine(BootLevel(engine, camera));
}

std::optional<engine::PixelImage> LevelDemo::Render(long frames) {
    // Gives FrameLevel the same screen shape as the renderer's, so the level fits the picture.
    const engine::ScopedScreenSize screen(kScreenshotWidth, kScreenshotHeight);
    const auto renderer = engine::SdlRenderer::Offscreen(kScreenshotWidth, kScreenshotHeight);
    if (!renderer) return std::nullopt;
    engine::Engine engine;  // goes before the renderer that holds its textures
    engine.AddService<engine::RenderSystem>(engine, *renderer, engine::RenderSystemDef{kNightNavy});
    Build(engine);
    // The routine started by Build advances during these frames; too small a count would catch the
    // level unfinished.
    engine::HeadlessDriver(engine).RunFrames(frames > 0 ? frames : kScreenshotFrames);
    engine::PixelImage image;
    if (!renderer->ReadPixels(image)) return std::nullopt;
    return image;
}

int LevelDemo::WriteScreenshot(const std::string& path, long frames) {
    const std::optional<engine::PixelImage> image = Render(frames);
    // A failed render and a failed write end alike, with a message and status 1.
    if (!image || !engine::WritePng(*image, path)) {
        std::fprintf(stderr, "hushvale: could not write the level screenshot %s\n", path.c_str());
        return 1;
    }
    std::printf("hushvale: wrote %s (%dx%d)\n", path.c_str(), image->width, image->height);
    return 0;
}

}  // namespace hushvale
