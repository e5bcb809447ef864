/*
 * Sets up a fresh engine over a temporary resource folder for each window test, and offers helpers
 * that step frames and act as the pointer. The constructor writes the templates before it adds the
 * resource service that reads them; a test may overwrite one with WriteResource before it is
 * loaded. Pointer helpers call the event system directly and step no frames.
 */
#include "WindowFixture.h"

#include <filesystem>

#include "TestWindows.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace window_test {
namespace {

constexpr std::string_view kUIRootTemplate = R"({"formatVersion": 1, "root": {
  "name": "UI Root",
  "children": [{"name": "Canvas", "components": [
    {"type": "Canvas"},
    {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}}
  ]}]
}})";

constexpr std::string_view kTestWindows[] = {"NormalA",  "NormalB",  "PopupA",        "PopupB",
                                             "TopBlack", "FixedBar", "DebugOverlay",  "BottomStrip",
                                             "Toast",    "Keeper",   "AnimatedPopup", "TweenedPopup"};

}  // namespace

WindowFixture::WindowFixture() {
    RegisterTestComponents();
    // The journal is shared between tests, so what an earlier one left is dropped.
    Journal().clear();
    m_engine = std::make_unique<engine::Engine>();
    engine::ResourcesDef def;
    def.root.folder = (m_dir.Path() / "Resources").string();
    WriteResource("UI/Prefabs/Common/UI Root", kUIRootTemplate);
    for (std::string_view window : kTestWindows)
        WriteResource("UI/Test/" + std::string(window), WindowTemplate(window));
    WriteResource("UI/Test/PresetMask", WindowTemplate("PresetMask", true, true));
    WriteResource("UI/Test/Canvasless", WindowTemplate("Canvasless", false));
    m_engine->AddService<engine::Resources>(*m_engine, def);
}

WindowFixture::~WindowFixture() {
    // The engine goes first, while the log sink and the temporary folder still exist.
    m_engine.reset();
}

void WindowFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) m_engine->Step(kFrame);
}

void WindowFixture::WriteResource(std::string_view resourcePath, std::string_view json) const {
    // "UI/Test/Toast" becomes Resources/UI/Test/Toast.json inside the temporary folder.
    const std::filesystem::path file = m_dir.Path() / "Resources" / (std::string(resourcePath) + ".json");
    std::filesystem::create_directories(file.parent_path());
    engine::test::WriteBytes(file, json);
}

engine::GameObject* WindowFixture::HitAt(engine::Vector2 screenPoint) {
    return engine::EventSystem::Of(*m_engine).Raycast(screenPoint).object;
}

void WindowFixture::ClickAt(engine::Vector2 screenPoint) {
    engine::EventSystem& events = engine::EventSystem::Of(*m_engine);
    events.ProcessPointer({engine::EventSystem::kMousePointerId, engine::PointerPhase::Down, screenPoint});
    events.ProcessPointer({engine::EventSystem::kMousePointerId, engine::PointerPhase::Up, screenPoint});
}

void WindowFixture::Click(engine::GameObject& object) {
    // Brings the rectangles up to date before they are measured.
    engine::UiSystem::Of(*m_engine).Layout();
    engine::Vector3 corners[4];
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (200,
    // 100) give (100, 50).
    ClickAt(((corners[0] + corners[2]) * 0.5f).xy());
}

}  // namespace window_test
