#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/Qir_WindowClass.h"
#include "framework/windows/Qir_WindowParam.h"
#include "framework/windows/UIWindowType.h"
#include "framework/windows/WindowDictionary.h"
#include "framework/windows/WindowFocus.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace framework {

// The generic window manager over its concrete manager T: creates one window per
// window class from its template, places it in its layer, orders and masks it, runs
// its show and hide sequences, tracks the shown windows and the top window, which
// alone receives the back key, and destroys windows.
//
// The generic forms take the window class W; the others a Qir_WindowClass or a window.
// Member definitions live in Qir_AUIMgr.inl, instantiated once by the concrete manager.
template <class T>
class Qir_AUIMgr : public SceneSingleton<T> {
public:
    using WindowEvent = engine::Event<Qir_AWindow&>;

    template <class W>
    W* ShowWindow(Qir_WindowParamPtr showData = nullptr) {
        return As<W>(Base_ShowWindow(Qir_WindowClass::Of<W>(), true, {}, std::move(showData)));
    }
    template <class W>
    W* ShowWindow(bool animate, Qir_WindowParamPtr showData = nullptr) {
        return As<W>(Base_ShowWindow(Qir_WindowClass::Of<W>(), animate, {}, std::move(showData)));
    }
    template <class W>
    W* ShowWindow(std::function<void()> onComplete, Qir_WindowParamPtr showData = nullptr) {
        return As<W>(
            Base_ShowWindow(Qir_WindowClass::Of<W>(), true, std::move(onComplete), std::move(showData)));
    }
    Qir_AWindow* ShowWindow(const Qir_WindowClass& type) { return Base_ShowWindow(type, true, {}, nullptr); }
    // After `delay` seconds of game time.
    template <class W>
    void ShowWindowDelay(float delay, Qir_WindowParamPtr showData = nullptr) {
        StartShowDelay(Qir_WindowClass::Of<W>(), delay, std::move(showData));
    }

    template <class W>
    void HideWindow(bool animate, Qir_WindowParamPtr hideData = nullptr) {
        Base_HideWindow(typeid(W), animate, {}, std::move(hideData));
    }
    template <class W>
    void HideWindow(std::function<void()> onComplete, Qir_WindowParamPtr hideData = nullptr) {
        Base_HideWindow(typeid(W), true, std::move(onComplete), std::move(hideData));
    }
    void HideWindow(const Qir_WindowClass& type) { Base_HideWindow(type.id(), true, {}, nullptr); }
    void HideWindow(Qir_AWindow& window, bool animate, Qir_WindowParamPtr hideData = nullptr) {
        Base_HideWindow(typeid(window), animate, {}, std::move(hideData));
    }
    void HideWindow(Qir_AWindow& window, std::function<void()> onComplete,
                    Qir_WindowParamPtr hideData = nullptr) {
        Base_HideWindow(typeid(window), true, std::move(onComplete), std::move(hideData));
    }
    // Hides with animation and destroys the window one frame after the hide completes.
    template <class W>
    void HideWindowAndDestroy() {
        HideAndDestroy(Qir_WindowClass::Of<W>());
    }
    // Hides every shown window at once, without animation, hide events or lock checks;
    // windows of the Fixed layer only when asked.
    void HideAllWindow(bool includeFixed = false);

    template <class W>
    void DestroyWindow() {
        Base_DestroyWindow(Qir_WindowClass::Of<W>().id(), Qir_WindowClass::Of<W>().name());
    }
    void DestroyWindow(Qir_AWindow& window) { Base_DestroyWindow(typeid(window), window.className()); }
    // All but the windows marked dontDestroy.
    void DestroyAllWindow();
    template <class W>
    void ResetWindow(Qir_WindowParamPtr data = nullptr) {
        Base_ResetWindow(Qir_WindowClass::Of<W>(), data);
    }

    // false, false: a plain lookup, null for a window never created.
    template <class W>
    W* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false) {
        return As<W>(Base_GetWindow(Qir_WindowClass::Of<W>(), autoCreateIfNotExist, autoShowIfNotShown));
    }
    template <class W>
    bool IsWindowShown() const {
        return m_ShownWindowsDic.Contains(typeid(W));
    }
    // Creates, places, orders and masks the window without showing it.
    template <class W>
    W* PreLoadWindow() {
        return As<W>(Base_PreLoadWindow(Qir_WindowClass::Of<W>()));
    }

    // Empty when none is shown.
    std::vector<Qir_AWindow*> GetAllShownWindows() const { return m_ShownWindowsDic.LiveWindows(); }
    // The shown window with the highest lowest draw order that may become the top window.
    Qir_AWindow* GetCurrentTopWindow();

    WindowEvent& onWindowShowImmediate() { return m_onWindowShowImmediate; }
    WindowEvent& onWindowHideImmediate() { return m_onWindowHideImmediate; }
    WindowEvent& onWindowDestroyImmediate() { return m_onWindowDestroyImmediate; }

    // The top window's keyboard and gamepad focus.
    const WindowFocus& focus() const { return m_focus; }
    // This frame's keys are the world's: the top window leaves them (as the match's screen
    // does). Judged before the keys could close a window, so one press never does two things.
    bool keysReachTheWorld() const { return m_keysReachTheWorld; }

protected:
    // Every frame the top window reads the back key and its focus keys.
    void Update() override;
    void OnDestroy() override;

    // Null when the layer has no root.
    virtual engine::RectTransform* GetTargetWindowRoot(UIWindowType windowType) = 0;
    virtual int GetTargetWindowBaseDepth(UIWindowType windowType) = 0;
    virtual std::shared_ptr<engine::Template> LoadTemplate(std::string_view path);
    // False (with a logged reason) when the manager could not be set up; every
    // operation is then refused.
    virtual bool CheckReady() const { return true; }

    // Places, registers and finishes the set-up of a window after its Init.
    void RegisterWindow(Qir_AWindow& window, std::type_index id, bool isExistOnInit);
    void ApplyWindowShowProperty(Qir_AWindow& window);
    void MarkTopWindowDirty() { m_CheckTopWindowFlag = true; }

    WindowDictionary m_AllWindowsDic;
    WindowDictionary m_ShownWindowsDic;

private:
    struct Preparation {
        Qir_AWindow* window = nullptr;
        bool proceed = false;
    };

    template <class W>
    static W* As(Qir_AWindow* window) {
        return static_cast<W*>(window);
    }

    Qir_AWindow* Base_ShowWindow(const Qir_WindowClass& type, bool animate, std::function<void()> onComplete,
                                 Qir_WindowParamPtr showData);
    void Base_HideWindow(std::type_index id, bool animate, std::function<void()> onComplete,
                         Qir_WindowParamPtr hideData);
    void Base_DestroyWindow(std::type_index id, const std::string& name);
    void Base_ResetWindow(const Qir_WindowClass& type, const Qir_WindowParamPtr& data);
    Qir_AWindow* Base_GetWindow(const Qir_WindowClass& type, bool autoCreateIfNotExist,
                                bool autoShowIfNotShown);
    Qir_AWindow* Base_PreLoadWindow(const Qir_WindowClass& type);
    Preparation PrepareToShowWindow(const Qir_WindowClass& type);
    Qir_AWindow* CreateWindow(const Qir_WindowClass& type);
    std::optional<std::string_view> GetTemplatePath(const Qir_WindowClass& type) const;
    void AdjustWindowDepth(Qir_AWindow& window);
    void DestroyWindowObject(Qir_AWindow& window);
    void StartShowDelay(const Qir_WindowClass& type, float delay, Qir_WindowParamPtr showData);
    engine::Routine ShowAfter(const Qir_WindowClass* type, float delay, Qir_WindowParamPtr showData);
    void HideAndDestroy(const Qir_WindowClass& type);
    engine::Routine DestroyNextFrame(const Qir_WindowClass* type);

    WindowEvent m_onWindowShowImmediate;
    WindowEvent m_onWindowHideImmediate;
    WindowEvent m_onWindowDestroyImmediate;
    bool m_CheckTopWindowFlag = true;
    engine::Handle<Qir_AWindow> m_TopWindowCache;
    WindowFocus m_focus;
    bool m_keysReachTheWorld = false;
};

}  // namespace framework
