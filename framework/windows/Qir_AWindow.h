#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/tween/Qir_AUITween.h"
#include "framework/windows/Qir_WindowParam.h"
#include "framework/windows/UIWindowProperty.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
}  // namespace engine

namespace framework {

class Qir_IWindowListener;
class Qir_UIPoolHandle;
class Qir_WindowCloseControl;

// The base of every window: a component on the root of a clone of the window's
// template, driven by UIManager. A window is shown between BeforeShow and AfterHide,
// and locked while a show or hide is in flight (or by Lock): a locked window ignores
// button and mask clicks and cannot be shown or hidden through the manager.
//
// Subclasses declare their template with `static constexpr std::string_view
// kUIResPath`, their layer and mask in OnInitProperty, and work in the On... hooks.
class Qir_AWindow : public Qir_AUITween {
public:
    Qir_AWindow();
    ~Qir_AWindow() override;

    // The window's own controls.
    void Hide() { Hide(true); }
    void Hide(bool animate);
    void Hide(std::function<void()> onComplete);
    // false: destroyed at once; true: hidden with animation, destroyed when hidden.
    void Close(bool animate);
    void Lock() { m_IsLock = true; }
    void UnLock() { m_IsLock = false; }
    bool IsShown() const { return m_IsShown; }
    bool IsLock() const { return m_IsLock; }
    bool HasColliderBg() const;
    const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
    // The lowest draw order the manager gave the window's canvases.
    int MinPanelDepth() const { return m_MinPanelDepth; }
    // The background mask's graphic, or null.
    engine::Graphic* bgMask() const;
    // The first of the window's close controls that can be pressed now; null when none.
    Qir_WindowCloseControl* CloseControl() const;
    // Pools of items under the window, made on first use.
    Qir_UIPoolHandle& PoolSet();
    // On a tall iPhone screen, moves the canvas's top edge below the notch; answers
    // whether it did.
    bool OpeniPhoneX(engine::RectTransform& canvas);
    bool IsOnSpecialEffectLayer() const override;
    // Where the keyboard and gamepad focus starts when the window shows: its largest button
    // unless the window names another.
    virtual engine::Button* MainActionButton() const;
    // The button the focus is on; null until a key or the pad looks for it.
    engine::Button* focusedButton() const;
    void SetFocusedButton(engine::Button* button);

    // Driven by the manager.
    void Init();
    void InitEnd();
    void BeforeShow(const Qir_WindowParamPtr& showData);
    void Internal_OnShow(const Qir_WindowParamPtr& showData);
    void AfterShow(const Qir_WindowParamPtr& showData);
    void BeforeHide(const Qir_WindowParamPtr& hideData);
    void Internal_OnHide(const Qir_WindowParamPtr& hideData);
    void AfterHide(const Qir_WindowParamPtr& hideData);
    void AfterAddBgMask(engine::GameObject& maskObject);
    void RemoveColliderBg();
    void ResetWindow(const Qir_WindowParamPtr& data);
    void InputKeyUpdate();
    void SetMinPanelDepth(int depth) { m_MinPanelDepth = depth; }
    // Ends a show begun by BeforeShow: through the enter animation when asked and the
    // window has one, else at once. onComplete follows AfterShow.
    void FinishShow(bool animate, const Qir_WindowParamPtr& showData, std::function<void()> onComplete);
    // Ends a hide begun by BeforeHide, likewise through the exit animation.
    void FinishHide(bool animate, const Qir_WindowParamPtr& hideData, std::function<void()> onComplete);
    // Hides a shown window at once, without animation and whatever its lock.
    void HideAtOnce();

protected:
    virtual void OnInitProperty(UIWindowProperty& property) = 0;
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnAddBgMask(engine::GameObject& maskObject) { (void)maskObject; }
    virtual void OnBeforeShow(const Qir_WindowParamPtr& showData) { (void)showData; }
    virtual void OnShow(const Qir_WindowParamPtr& showData) { (void)showData; }
    virtual void OnAfterShow(const Qir_WindowParamPtr& showData) { (void)showData; }
    virtual void OnBeforeHide(const Qir_WindowParamPtr& hideData) { (void)hideData; }
    virtual void OnHide(const Qir_WindowParamPtr& hideData) { (void)hideData; }
    virtual void OnAfterHide(const Qir_WindowParamPtr& hideData) { (void)hideData; }
    // Every button under the window reports here, told apart by its object.
    virtual void OnClickButton(engine::GameObject& buttonObject) { (void)buttonObject; }
    virtual void OnClickBgMask() {}
    virtual void OnResetWindow(const Qir_WindowParamPtr& data) { (void)data; }
    virtual void OnInputKeyUpdate() {}
    // Presses the close control, if the window has one that can be pressed; a window whose
    // back key means something else overrides it.
    virtual void OnAndroidBackDown();
    virtual void OnCreated() {}
    virtual void OnFirstActive() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnWindowDestroyed() {}

    // Windows use the On... hooks above instead.
    void Awake() override final;
    void Start() override final;
    void Update() override final;
    void LateUpdate() override final;
    void OnDestroy() override final;

private:
    void EnsurePanelCanvasAndRaycaster();
    void CollectListeners();
    void ForEachListener(const std::function<void(Qir_IWindowListener&)>& call) const;
    void RegisterBaseEvent();
    void Internal_OnButtonClick(engine::GameObject& buttonObject);
    void Internal_OnClickBgMask();
    // A completion callback that acts only while `sequence` is still the window's
    // current show or hide, and only once.
    std::function<void()> GuardedCompletion(uint64_t sequence, std::function<void(Qir_AWindow&)> finish);
    void CompleteHide(const Qir_WindowParamPtr& hideData);

    UIWindowProperty m_WindowProperty;
    bool m_IsShown = false;
    bool m_IsLock = false;
    engine::Handle<engine::Graphic> m_BgMaskObj;
    std::vector<engine::Handle<engine::Component>> m_WindowListenerList;
    int m_MinPanelDepth = 0;
    std::unique_ptr<Qir_UIPoolHandle> _poolSet;
    // Counts show and hide sequences, so a late animation callback can tell that the
    // window was hidden or shown again since it began.
    uint64_t m_sequence = 0;
    engine::Handle<engine::Button> m_focusedButton;
};

}  // namespace framework
