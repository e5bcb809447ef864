/*
 * Implements the journal, the recording hooks, the tweened animations and the JSON templates of
 * the test windows. A template names components by type, and the registration here lets the engine
 * turn those names into objects. Once a window runs, its hooks and those of its listener append to
 * the one journal, which the tests read back whole, by prefix or by count. Registration has to
 * come before a template is instantiated.
 */
#include "TestWindows.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/TypeName.h"
#include "framework/windows/UiComponentTypes.h"

namespace window_test {
namespace {

// Registers each type of the pack under its type name. The same name stands as "type" in the JSON
// templates, so the two have to agree.
template <class... Components>
void RegisterAll(engine::ComponentRegistry& registry) {
    (registry.Register<Components>(framework::TypeName<Components>()), ...);
}

}  // namespace

// A static local, made on first use and kept until the program ends. It is handed out by reference
// so that callers can append to it and clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Answers copies in journal order, so the result stays valid after the journal is cleared.
std::vector<std::string> JournalOf(std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& entry : Journal()) {
        if (entry.starts_with(prefix)) found.push_back(entry);
    }
    return found;
}

// Counts whole entries only: "PopupA.OnShow" does not match a longer name that begins with it.
size_t JournalCount(std::string_view entry) {
    return static_cast<size_t>(std::count(Journal().begin(), Journal().end(), entry));
}

// Puts the window's class name first, so entries of different windows can be told apart by prefix,
// as with "PopupA.OnShow".
void RecordingWindow::Note(std::string_view hook) const {
    Journal().push_back(className() + "." + std::string(hook));
}

void RecordingWindow::OnBeforeShow(const Qir_WindowParamPtr& data) {
    m_lastShowData = data;
    Note("OnBeforeShow");
}

// The prefix is fixed and does not name the window. With several windows in play, listener entries
// can be told apart only by their order.
void RecordingListener::Note(std::string_view hook) const {
    Journal().push_back("Listener." + std::string(hook));
}

void TweenedPopup::EnterAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) {
    engine::Transform& panel = *transform().Find("Panel");
    // Set before the tween starts, so the panel grows from 0.7 to 1 at every show, whatever scale
    // it had before.
    panel.SetLocalScale(engine::Vector3::One() * kStartScale);
    // Unscaled time keeps the tween moving while the time scale is 0. The completion goes to the
    // tween, and the window stays locked until it is called.
    engine::Tween::Scale(panel, 1.0f, kSeconds).SetUnscaledTime().OnComplete(std::move(onComplete));
}

void TweenedPopup::ExitAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) {
    // The template must contain a "Panel" child, as the result of Find is dereferenced directly.
    engine::Transform& panel = *transform().Find("Panel");
    engine::Tween::Scale(panel, kStartScale, kSeconds).SetUnscaledTime().OnComplete(std::move(onComplete));
}

void RegisterTestComponents() {
    // The static is initialised once, so every fixture may call this function and only the first
    // call registers anything.
    static const bool registered = [] {
        framework::UiComponentTypes::EnsureRegistered();
        RegisterAll<NormalA, NormalB, PopupA, PopupB, TopBlack, FixedBar, DebugOverlay, BottomStrip, Toast,
                    Keeper, PresetMask, Canvasless, AnimatedPopup, TweenedPopup, NoPathWindow,
                    MissingTemplateWindow, RecordingListener>(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}

std::string WindowTemplate(std::string_view windowType, bool withCanvas, bool withPresetMask) {
    // Each optional fragment brings its own trailing comma, so the JSON stays valid when it is
    // left out and the text is empty.
    const std::string canvas =
        withCanvas ? R"({"type": "Canvas", "fields": {"overrideSorting": true}},)" : "";
    // The mask sits one level down, under "Deco", so a search among the window's direct children
    // does not find it.
    const std::string presetMask =
        withPresetMask
            ? R"({"name": "Deco", "children": [{"name": "_WindowBg", "components": [{"type": "RawImage"}]}]},)"
            : "";
    // The window type goes in twice: as the name of the root object, and as the component type
    // that puts the window class on it. It must therefore be a registered name.
    return R"({"formatVersion": 1, "root": {
  "name": ")" +
           std::string(windowType) + R"(",
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    )" + canvas +
           R"(
    {"type": ")" +
           std::string(windowType) + R"("}
  ],
  "children": [
    )" + presetMask +
           R"(
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
      {"type": "RawImage"}
    ], "children": [
      {"name": "OkButton", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "RawImage"}, {"type": "Button"}
      ]},
      {"name": "HiddenButton", "active": false, "transform": {"position": [0, -150, 0]}, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "RawImage"}, {"type": "Button"}
      ]}
    ]},
    {"name": "Effects", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 5}}
    ]},
    {"name": "Listener", "active": false, "components": [{"type": "RecordingListener"}]}
  ]
}})";
}

}  // namespace window_test
