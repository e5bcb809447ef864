/*
 * Runs one window through its life: set-up, show, hide, reset, mask and button clicks, and the
 * back key. Each stage calls the window's own hook first and then passes the same event to its
 * listeners. Two pieces of state hold it together: m_IsLock drops clicks while a show or hide is
 * under way, and m_sequence tells a late animation callback that a newer show or hide has replaced
 * it. FinishShow and FinishHide read the current m_sequence, so BeforeShow or BeforeHide must come
 * first. Hide and Close only ask the manager.
 */
#include "framework/windows/Qir_AWindow.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Debuger.h"
#include "framework/input/Qir_UIEventListener.h"
#include "framework/pools/Qir_UIPoolHandle.h"
#include "framework/windows/Qir_IWindowAnimate.h"
#include "framework/windows/Qir_IWindowListener.h"
#include "framework/windows/Qir_WindowCloseControl.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowFocus.h"

namespace framework {
namespace {

#if defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
constexpr bool kIsIPhone = true;
#else
constexpr bool kIsIPhone = false;
#endif
constexpr float kTallScreenAspect = 1.8f;  // height / width
constexpr float kNotchInset = 54.0f;       // canvas units

}  // namespace

Qir_AWindow::Qir_AWindow() = default;
Qir_AWindow::~Qir_AWindow() = default;

// --- the window's own controls -------------------------------------------------

void Qir_AWindow::Hide(bool animate) {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(*this, animate);
}

void Qir_AWindow::Hide(std::function<void()> onComplete) {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->HideWindow(*this, std::move(onComplete));
}

// Without animation the window is destroyed directly, with no hide requested here; otherwise
// destruction waits for the hide to complete.
void Qir_AWindow::Close(bool animate) {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager) return;
    if (!animate) {
        manager->DestroyWindow(*this);
        return;
    }
    // A handle, not a bare pointer: the window may be gone by the time the hide completes. The
    // manager is looked up again for the same reason.
    engine::Handle<Qir_AWindow> self(this);
    manager->HideWindow(*this, [self] {
        UIManager* current = UIManager::InstanceNotAutoCreate();
        if (current && self) current->DestroyWindow(*self);
    });
}

bool Qir_AWindow::HasColliderBg() const {
    return !m_BgMaskObj.IsNull();
}

engine::Graphic* Qir_AWindow::bgMask() const {
    return m_BgMaskObj.Get();
}

// Answers whether the inset was applied; other devices and shorter screens leave the canvas
// untouched. A 1080 x 1920 screen gives 1.78, below 1.8, while 1125 x 2436 gives 2.17 and passes.
bool Qir_AWindow::OpeniPhoneX(engine::RectTransform& canvas) {
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (!kIsIPhone || aspect < kTallScreenAspect) return false;
    // Replaces the upper offset instead of adding to it, so repeated calls still leave one inset
    // of 54.
    canvas.SetOffsets(canvas.offsetMin(), {0.0f, -kNotchInset});
    return true;
}

Qir_UIPoolHandle& Qir_AWindow::PoolSet() {
    // Made on first use and owned by the window, so a window that never asks for pools has none.
    if (!_poolSet) _poolSet = std::make_unique<Qir_UIPoolHandle>(transform());
    return *_poolSet;
}

engine::Button* Qir_AWindow::MainActionButton() const {
    return WindowFocus::LargestButton(*this);
}

engine::Button* Qir_AWindow::focusedButton() const {
    return m_focusedButton.Get();
}

void Qir_AWindow::SetFocusedButton(engine::Button* button) {
    m_focusedButton = button;
}

bool Qir_AWindow::IsOnSpecialEffectLayer() const {
    return m_WindowProperty.windowType == UIWindowType::SpecialEffect;
}

// --- set-up ----------------------------------------------------------------------

void Qir_AWindow::Init() {
    m_MinPanelDepth = 1;
    EnsurePanelCanvasAndRaycaster();
    CollectListeners();
    OnInitProperty(m_WindowProperty);
    OnInit();
    ForEachListener([this](Qir_IWindowListener& listener) {
        // Set before OnWindowInit, so a listener can already reach its window there.
        listener.SetWindow(this);
        listener.OnWindowInit();
    });
}

void Qir_AWindow::InitEnd() {
    OnInitEnd();
    ForEachListener([](Qir_IWindowListener& listener) { listener.OnWindowInitEnd(); });
}

// Parts that were already assigned are kept. Without a canvas it stops early, so no CanvasGroup is
// added either.
void Qir_AWindow::EnsurePanelCanvasAndRaycaster() {
    if (!panelCanvas()) SetPanelCanvas(GetComponent<engine::Canvas>());
    if (!panelCanvas()) {
        Debuger::LogWarning(className() +
                            ": the window has no Canvas; give its template's root a Canvas that overrides "
                            "sorting, or its draw order comes only from the canvases below it");
        return;
    }
    if (panelRaycaster()) return;
    auto* group = GetComponent<engine::CanvasGroup>();
    SetPanelRaycaster(group ? group : gameObject().AddComponent<engine::CanvasGroup>());
}

void Qir_AWindow::CollectListeners() {
    m_WindowListenerList.clear();
    for (Qir_IWindowListener* listener : gameObject().GetComponentsInChildren<Qir_IWindowListener>(true)) {
        // The listener interface is not itself a component, so the cast finds the object a handle
        // can watch; a listener that is no component is left out.
        if (auto* component = dynamic_cast<engine::Component*>(listener))
            m_WindowListenerList.emplace_back(component);
    }
}

void Qir_AWindow::ForEachListener(const std::function<void(Qir_IWindowListener&)>& call) const {
    // A copy: a hook may destroy listeners or the window.
    const std::vector<engine::Handle<engine::Component>> listeners = m_WindowListenerList;
    for (const engine::Handle<engine::Component>& handle : listeners) {
        // A destroyed listener reads null from its handle, and casting null gives null, so it is
        // skipped.
        if (auto* listener = dynamic_cast<Qir_IWindowListener*>(handle.Get())) call(*listener);
    }
}

// --- show and hide -------------------------------------------------------------

void Qir_AWindow::BeforeShow(const Qir_WindowParamPtr& showData) {
    // Makes any pending animation callback stale, even before the hooks run.
    ++m_sequence;
    m_focusedButton.Reset();  // each showing starts on the main action
    OnBeforeShow(showData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowBeforeShow(showData); });
    // Set after the hooks, which still see the window's previous shown state.
    m_IsShown = true;
    m_IsLock = true;
}

void Qir_AWindow::Internal_OnShow(const Qir_WindowParamPtr& showData) {
    OnShow(showData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowShow(showData); });
}

void Qir_AWindow::AfterShow(const Qir_WindowParamPtr& showData) {
    // Unlocked before the hooks, so they already find a window that takes clicks.
    m_IsLock = false;
    OnAfterShow(showData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowAfterShow(showData); });
}

// The window still counts as shown until AfterHide, so an exit animation runs on a shown but
// locked window.
void Qir_AWindow::BeforeHide(const Qir_WindowParamPtr& hideData) {
    ++m_sequence;
    OnBeforeHide(hideData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowBeforeHide(hideData); });
    m_IsLock = true;
}

void Qir_AWindow::Internal_OnHide(const Qir_WindowParamPtr& hideData) {
    OnHide(hideData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowHide(hideData); });
}

void Qir_AWindow::AfterHide(const Qir_WindowParamPtr& hideData) {
    m_IsShown = false;
    m_IsLock = false;
    OnAfterHide(hideData);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowAfterHide(hideData); });
}

// Wraps `finish` so that it runs at most once, and only for the show or hide that made it. If a
// show holds sequence 5 and a hide begins during its animation, the count becomes 6 and the show's
// late callback returns without doing anything.
std::function<void()> Qir_AWindow::GuardedCompletion(uint64_t sequence,
                                                     std::function<void(Qir_AWindow&)> finish) {
    engine::Handle<Qir_AWindow> self(this);
    return [self, sequence, finish = std::move(finish)] {
        Qir_AWindow* window = self.Get();
        if (!window || window->m_sequence != sequence) return;
        ++window->m_sequence;  // a second call finds the sequence over
        finish(*window);
    };
}

// Completes within this call unless animation is wanted and the window implements
// Qir_IWindowAnimate. If another show or hide interrupts the animation, neither AfterShow nor
// `onComplete` runs for this one.
void Qir_AWindow::FinishShow(bool animate, const Qir_WindowParamPtr& showData,
                             std::function<void()> onComplete) {
    auto* animated = animate ? dynamic_cast<Qir_IWindowAnimate*>(this) : nullptr;
    if (!animated) {
        AfterShow(showData);
        if (onComplete) onComplete();
        return;
    }
    animated->EnterAnimation(showData, GuardedCompletion(m_sequence, [showData, onComplete](Qir_AWindow& w) {
                                 w.AfterShow(showData);
                                 if (onComplete) onComplete();
                             }));
}

void Qir_AWindow::FinishHide(bool animate, const Qir_WindowParamPtr& hideData,
                             std::function<void()> onComplete) {
    auto* animated = animate ? dynamic_cast<Qir_IWindowAnimate*>(this) : nullptr;
    if (!animated) {
        CompleteHide(hideData);
        if (onComplete) onComplete();
        return;
    }
    // The object stays active during the exit animation; CompleteHide switches it off only when
    // the callback arrives.
    animated->ExitAnimation(hideData, GuardedCompletion(m_sequence, [hideData, onComplete](Qir_AWindow& w) {
                                w.CompleteHide(hideData);
                                if (onComplete) onComplete();
                            }));
}

// The order matters to hooks: OnHide runs while the object has not yet been switched off here,
// OnAfterHide once it has.
void Qir_AWindow::CompleteHide(const Qir_WindowParamPtr& hideData) {
    Internal_OnHide(hideData);
    gameObject().SetActive(false);
    AfterHide(hideData);
}

// Also cuts short a running animation: BeforeHide advances the sequence, so the old callback and
// its `onComplete` are dropped. Hooks receive null data.
void Qir_AWindow::HideAtOnce() {
    BeforeHide(nullptr);
    CompleteHide(nullptr);
}

// --- mask, reset, input ----------------------------------------------------------

void Qir_AWindow::AfterAddBgMask(engine::GameObject& maskObject) {
    // The previous mask goes first, so a window keeps one at most. Pass a new object, since the
    // current mask's object is destroyed here.
    RemoveColliderBg();
    m_BgMaskObj = maskObject.GetComponent<engine::Graphic>();
    Qir_UIEventListener::Get(&maskObject)
        ->onClick()
        .Subscribe(*this,
                   [this](engine::GameObject&, engine::PointerEventData&) { Internal_OnClickBgMask(); });
    OnAddBgMask(maskObject);
}

void Qir_AWindow::RemoveColliderBg() {
    if (engine::Graphic* mask = m_BgMaskObj.Get()) scene().Destroy(mask->gameObject());
    m_BgMaskObj.Reset();
}

void Qir_AWindow::Internal_OnClickBgMask() {
    // A click during a show or hide is dropped, not kept for later.
    if (!m_IsLock) OnClickBgMask();
}

void Qir_AWindow::ResetWindow(const Qir_WindowParamPtr& data) {
    OnResetWindow(data);
    ForEachListener([&](Qir_IWindowListener& listener) { listener.OnWindowReset(data); });
}

// The first control that can be pressed wins, in the order the search returns them; null when none
// can.
Qir_WindowCloseControl* Qir_AWindow::CloseControl() const {
    for (Qir_WindowCloseControl* control : gameObject().GetComponentsInChildren<Qir_WindowCloseControl>(false)) {
        if (control->CanPress()) return control;
    }
    return nullptr;
}

void Qir_AWindow::OnAndroidBackDown() {
    // With no control to press, the back key does nothing by default.
    if (Qir_WindowCloseControl* control = CloseControl()) control->Press();
}

void Qir_AWindow::InputKeyUpdate() {
    if (engine::Input::Of(engine()).GetBackKeyDown()) OnAndroidBackDown();
    // Runs even in a frame where the back key was handled, so an override may find the window
    // already closing.
    OnInputKeyUpdate();
}

// --- buttons and engine hooks ----------------------------------------------------

void Qir_AWindow::RegisterBaseEvent() {
    // Covers inactive buttons too, but only those that exist at this moment; buttons created later
    // need their own subscription.
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true)) {
        engine::Handle<engine::GameObject> buttonObject(&button->gameObject());
        button->onClick().Subscribe(*this, [this, buttonObject] {
            if (engine::GameObject* object = buttonObject.Get()) Internal_OnButtonClick(*object);
        });
    }
}

void Qir_AWindow::Internal_OnButtonClick(engine::GameObject& buttonObject) {
    if (!m_IsLock) OnClickButton(buttonObject);
}

void Qir_AWindow::Awake() {
    OnCreated();
}

void Qir_AWindow::Start() {
    // Comes before OnFirstActive, so buttons built in that hook do not reach OnClickButton through
    // this registration.
    RegisterBaseEvent();
    OnFirstActive();
}

void Qir_AWindow::Update() {
    OnFrame();
}

void Qir_AWindow::LateUpdate() {
    OnAfterFrame();
}

void Qir_AWindow::OnDestroy() {
    OnWindowDestroyed();
}

}  // namespace framework
