/*
 * Declares the windows and the listener that the window tests run on, with the journal they write
 * to. RecordingWindow notes lifecycle hooks in the journal and keeps input in plain members;
 * LayerWindow adds a layer and a mask chosen by template argument, and ManualAnimatedWindow adds
 * animations that a test ends by hand. The concrete classes are mostly one variation each, with
 * the path of their template. RegisterTestComponents has to run before a window is created from
 * such a template.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/Qir_IWindowAnimate.h"
#include "framework/windows/Qir_WindowListener.h"

namespace window_test {

using framework::Qir_WindowParamPtr;
using framework::UIWindowBgMaskMode;
using framework::UIWindowProperty;
using framework::UIWindowType;

// What the test windows and listeners did, in order: "PopupA.OnShow", "Listener.OnWindowShow".
std::vector<std::string>& Journal();
// The journal entries that start with the prefix.
std::vector<std::string> JournalOf(std::string_view prefix);
// How often the entry was written.
size_t JournalCount(std::string_view entry);

// A window that writes every hook it receives into the journal.
class RecordingWindow : public framework::Qir_AWindow {
public:
    // The data of the latest show, stored just before OnBeforeShow is noted.
    const Qir_WindowParamPtr& lastShowData() const { return m_lastShowData; }
    // Names in click order. Nothing here empties the list, so it covers the window's whole life,
    // across hides and shows.
    std::vector<std::string> clickedButtons;
    int maskClicks = 0;
    int backKeys = 0;
    int keyUpdates = 0;

protected:
    // The overrides only take notes and do not call the base versions.
    void OnInit() override { Note("OnInit"); }
    void OnInitEnd() override { Note("OnInitEnd"); }
    void OnAddBgMask(engine::GameObject&) override { Note("OnAddBgMask"); }
    void OnBeforeShow(const Qir_WindowParamPtr& data) override;
    void OnShow(const Qir_WindowParamPtr&) override { Note("OnShow"); }
    void OnAfterShow(const Qir_WindowParamPtr&) override { Note("OnAfterShow"); }
    void OnBeforeHide(const Qir_WindowParamPtr&) override { Note("OnBeforeHide"); }
    void OnHide(const Qir_WindowParamPtr&) override { Note("OnHide"); }
    void OnAfterHide(const Qir_WindowParamPtr&) override { Note("OnAfterHide"); }
    // Clicks and keys go to members and not to the journal, so input does not disturb tests that
    // compare the journal entry by entry.
    void OnClickButton(engine::GameObject& button) override { clickedButtons.push_back(button.name()); }
    void OnClickBgMask() override { ++maskClicks; }
    void OnResetWindow(const Qir_WindowParamPtr&) override { Note("OnResetWindow"); }
    void OnInputKeyUpdate() override { ++keyUpdates; }
    void OnAndroidBackDown() override { ++backKeys; }
    void OnCreated() override { Note("OnCreated"); }
    void OnWindowDestroyed() override { Note("OnWindowDestroyed"); }

private:
    // Can be const because it writes to the shared journal and changes nothing in the window.
    void Note(std::string_view hook) const;

    Qir_WindowParamPtr m_lastShowData;
};

// A window of one layer and mask.
template <UIWindowType Layer, UIWindowBgMaskMode Mask = UIWindowBgMaskMode::None>
class LayerWindow : public RecordingWindow {
protected:
    // Sets layer and mask first and calls ConfigureProperty last, so a subclass can adjust
    // anything, even these two.
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = Layer;
        property.bgMaskMode = Mask;
        ConfigureProperty(property);
    }
    // Subclasses override this instead of OnInitProperty, which would lose the layer and mask
    // unless they called the base.
    virtual void ConfigureProperty(UIWindowProperty&) {}
};

// Holds its enter and exit completions for the test to call when it likes.
template <UIWindowType Layer, UIWindowBgMaskMode Mask = UIWindowBgMaskMode::None>
class ManualAnimatedWindow : public LayerWindow<Layer, Mask>, public framework::Qir_IWindowAnimate {
public:
    // Only stores the completion. The show stays unfinished and the window locked until the test
    // calls pendingEnter, and a later show replaces what was stored.
    void EnterAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) override {
        pendingEnter = std::move(onComplete);
    }
    void ExitAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) override {
        pendingExit = std::move(onComplete);
    }

    // Empty until an enter animation starts, which is how a test sees that one was skipped. It is
    // not emptied by being called, so it can be fired twice on purpose.
    std::function<void()> pendingEnter;
    // The same for the exit animation: the object stays active until this is called.
    std::function<void()> pendingExit;
};

class NormalA final : public LayerWindow<UIWindowType::Normal> {
public:
    // The template is looked up under this path. A window class without the constant, such as
    // NoPathWindow, cannot be created.
    static constexpr std::string_view kUIResPath = "UI/Test/NormalA";
};
class NormalB final : public LayerWindow<UIWindowType::Normal> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/NormalB";
};
// The standard popup of the tests: masked, without animation, so a show or hide is finished when
// the call returns.
class PopupA final : public LayerWindow<UIWindowType::Popup, UIWindowBgMaskMode::Normal> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/PopupA";
};
// Shares PopupA's layer but has a black mask, which lets the tests see which of two masked popups
// lies on top.
class PopupB final : public LayerWindow<UIWindowType::Popup, UIWindowBgMaskMode::Black> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/PopupB";
};
class TopBlack final : public LayerWindow<UIWindowType::Top, UIWindowBgMaskMode::Black> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/TopBlack";
    static constexpr float kAlmostInvisible = 0.01f;

protected:
    // Runs after the layer and the black mask are set, so it changes the alpha alone.
    void ConfigureProperty(UIWindowProperty& property) override { property.bgMaskAlpha = kAlmostInvisible; }
};
// The fixed layer is the one HideAllWindow(false) leaves on screen.
class FixedBar final : public LayerWindow<UIWindowType::Fixed> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/FixedBar";
};
class DebugOverlay final : public LayerWindow<UIWindowType::Debug> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/DebugOverlay";
};
class BottomStrip final : public LayerWindow<UIWindowType::Bottom> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/BottomStrip";
};
// May never become the top window.
class Toast final : public LayerWindow<UIWindowType::Popup2> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/Toast";

protected:
    void ConfigureProperty(UIWindowProperty& property) override { property.allowBecomeTopWindow = false; }
};
class Keeper final : public LayerWindow<UIWindowType::Normal> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/Keeper";

protected:
    // DestroyAllWindow passes over windows with this flag, whether they are shown or hidden.
    void ConfigureProperty(UIWindowProperty& property) override { property.dontDestroy = true; }
};
// Its template already carries a "_WindowBg" child.
class PresetMask final : public LayerWindow<UIWindowType::Popup, UIWindowBgMaskMode::Black> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/PresetMask";
};
// Its template has no canvas.
class Canvasless final : public LayerWindow<UIWindowType::Normal> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/Canvasless";
};
// Stays locked after an animated show until the test calls pendingEnter, so tests that need it
// free at once show it with false.
class AnimatedPopup final : public ManualAnimatedWindow<UIWindowType::Popup, UIWindowBgMaskMode::Normal> {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/AnimatedPopup";
};
// Scales its panel in and out with real-time tweens.
class TweenedPopup final : public LayerWindow<UIWindowType::Popup>, public framework::Qir_IWindowAnimate {
public:
    static constexpr std::string_view kUIResPath = "UI/Test/TweenedPopup";
    // The tests work out from this how many frames to run, so it can be changed without touching
    // them.
    static constexpr float kSeconds = 0.25f;
    // The scale the panel starts from on entering and shrinks back to on leaving; 1 is its full
    // size.
    static constexpr float kStartScale = 0.7f;

    void EnterAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const Qir_WindowParamPtr&, std::function<void()> onComplete) override;
};
// Declares no template path.
class NoPathWindow final : public LayerWindow<UIWindowType::Normal> {};
// Its template does not exist.
class MissingTemplateWindow final : public LayerWindow<UIWindowType::Normal> {
public:
    // The error text expected for a missing template quotes this path, so the two must change
    // together.
    static constexpr std::string_view kUIResPath = "UI/Test/Missing";
};

// Sits on an inactive child in every template, so each entry it writes also shows that listeners
// on inactive objects are reached.
class RecordingListener final : public framework::Qir_WindowListener {
public:
    void OnWindowInit() override { Note("OnWindowInit"); }
    void OnWindowInitEnd() override { Note("OnWindowInitEnd"); }
    void OnWindowBeforeShow(const Qir_WindowParamPtr&) override { Note("OnWindowBeforeShow"); }
    void OnWindowShow(const Qir_WindowParamPtr&) override { Note("OnWindowShow"); }
    void OnWindowAfterShow(const Qir_WindowParamPtr&) override { Note("OnWindowAfterShow"); }
    void OnWindowBeforeHide(const Qir_WindowParamPtr&) override { Note("OnWindowBeforeHide"); }
    void OnWindowHide(const Qir_WindowParamPtr&) override { Note("OnWindowHide"); }
    void OnWindowAfterHide(const Qir_WindowParamPtr&) override { Note("OnWindowAfterHide"); }
    void OnWindowReset(const Qir_WindowParamPtr&) override { Note("OnWindowReset"); }

private:
    void Note(std::string_view hook) const;
};

// Every test window and listener, in the shared registry, once.
void RegisterTestComponents();
// The template of a test window class: a full-screen canvas holding the window, a
// 400 x 400 panel with an "OkButton" and an inactive "HiddenButton", a nested
// "Effects" canvas at order 5 and an inactive child with a RecordingListener.
std::string WindowTemplate(std::string_view windowType, bool withCanvas = true, bool withPresetMask = false);

}  // namespace window_test
