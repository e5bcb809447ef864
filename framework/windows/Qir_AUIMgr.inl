// The members of Qir_AUIMgr, included only where the concrete manager instantiates it.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Debuger.h"
#include "framework/resources/QirResMgr.h"
#include "framework/windows/Qir_AUIMgr.h"
#include "framework/windows/UIResourceDefine.h"
#include "framework/windows/WindowBgMask.h"
#include "framework/windows/WindowDepth.h"

namespace framework {

// --- show ------------------------------------------------------------------------

template <class T>
Qir_AWindow* Qir_AUIMgr<T>::Base_ShowWindow(const Qir_WindowClass& type, bool animate,
                                            std::function<void()> onComplete, Qir_WindowParamPtr showData) {
    const Preparation prepared = PrepareToShowWindow(type);
    if (!prepared.proceed) return prepared.window;
    Qir_AWindow& window = *prepared.window;
    engine::Handle<Qir_AWindow> alive(&window);
    window.BeforeShow(showData);
    window.gameObject().SetActive(true);
    window.Internal_OnShow(showData);
    // Listed before the show completes, so completion code (an immediate one included)
    // sees the window as shown and may hide it.
    m_ShownWindowsDic.Add(type.id(), window);
    MarkTopWindowDirty();
    window.FinishShow(animate, showData, std::move(onComplete));
    if (alive) m_onWindowShowImmediate.Raise(window);
    return alive.Get();
}

template <class T>
typename Qir_AUIMgr<T>::Preparation Qir_AUIMgr<T>::PrepareToShowWindow(const Qir_WindowClass& type) {
    if (!CheckReady()) return {};
    if (Qir_AWindow* shown = m_ShownWindowsDic.Find(type.id())) return {shown, false};
    Qir_AWindow* window = m_AllWindowsDic.Find(type.id());
    if (!window) {
        window = CreateWindow(type);
        if (!window) {
            Debuger::LogError("CreateWindow() failed! window = " + type.name());
            return {};
        }
    } else if (window->IsLock()) {
        return {window, false};
    }
    ApplyWindowShowProperty(*window);
    return {window, true};
}

template <class T>
Qir_AWindow* Qir_AUIMgr<T>::Base_PreLoadWindow(const Qir_WindowClass& type) {
    const Preparation prepared = PrepareToShowWindow(type);
    if (prepared.proceed) prepared.window->gameObject().SetActive(false);
    return prepared.window;
}

template <class T>
Qir_AWindow* Qir_AUIMgr<T>::Base_GetWindow(const Qir_WindowClass& type, bool autoCreateIfNotExist,
                                           bool autoShowIfNotShown) {
    Qir_AWindow* window = m_AllWindowsDic.Find(type.id());
    const bool show =
        window ? autoShowIfNotShown && !m_ShownWindowsDic.Contains(type.id()) : autoCreateIfNotExist;
    return show ? Base_ShowWindow(type, true, {}, nullptr) : window;
}

// --- creation ----------------------------------------------------------------------

template <class T>
std::optional<std::string_view> Qir_AUIMgr<T>::GetTemplatePath(const Qir_WindowClass& type) const {
    if (!UIResourceDefine::usePathAttribute) return std::nullopt;
    if (!type.resPath())
        Debuger::LogError("can't get windowPrefabPath from Attribute! windowId = " + type.name());
    return type.resPath();
}

template <class T>
std::shared_ptr<engine::Template> Qir_AUIMgr<T>::LoadTemplate(std::string_view path) {
    QirResMgr* resources = QirResMgr::Instance();
    return resources ? resources->template Load<engine::Template>(path) : nullptr;
}

template <class T>
Qir_AWindow* Qir_AUIMgr<T>::CreateWindow(const Qir_WindowClass& type) {
    const std::optional<std::string_view> path = GetTemplatePath(type);
    if (!path) return nullptr;
    const std::shared_ptr<engine::Template> source = LoadTemplate(*path);
    if (!source) {
        Debuger::LogError("Loaded window prefab is null! window = " + type.name() +
                          ", prefabPath = " + std::string(*path));
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiator::Instantiate(*source, this->scene());
    Qir_AWindow& window = *type.FindOrAddOn(*clone);
    window.Init();
    RegisterWindow(window, type.id(), false);
    return &window;
}

template <class T>
void Qir_AUIMgr<T>::RegisterWindow(Qir_AWindow& window, std::type_index id, bool isExistOnInit) {
    engine::Transform& transform = window.transform();
    engine::RectTransform* root = GetTargetWindowRoot(window.WindowProperty().windowType);
    transform.SetParent(root ? &root->transform() : nullptr, isExistOnInit);
    if (!isExistOnInit) {
        transform.SetLocalPosition(engine::Vector3::Zero());
        transform.SetLocalEulerAngles(engine::Vector3::Zero());
        transform.SetLocalScale(engine::Vector3::One());
    }
    m_AllWindowsDic.Add(id, window);
    window.InitEnd();
}

template <class T>
void Qir_AUIMgr<T>::ApplyWindowShowProperty(Qir_AWindow& window) {
    AdjustWindowDepth(window);
    WindowBgMask::AddFor(window);
}

template <class T>
void Qir_AUIMgr<T>::AdjustWindowDepth(Qir_AWindow& window) {
    const UIWindowType layer = window.WindowProperty().windowType;
    if (const engine::RectTransform* root = GetTargetWindowRoot(layer))
        WindowDepth::Adjust(window, *root, GetTargetWindowBaseDepth(layer));
}

// --- hide ------------------------------------------------------------------------

template <class T>
void Qir_AUIMgr<T>::Base_HideWindow(std::type_index id, bool animate, std::function<void()> onComplete,
                                    Qir_WindowParamPtr hideData) {
    if (!CheckReady()) return;
    Qir_AWindow* window = m_ShownWindowsDic.Find(id);
    if (!window || window->IsLock()) return;
    engine::Handle<Qir_AWindow> alive(window);
    window->BeforeHide(hideData);
    // Unlisted at once, even while the exit animation runs.
    m_ShownWindowsDic.Remove(id);
    MarkTopWindowDirty();
    window->FinishHide(animate, hideData, std::move(onComplete));
    if (alive) m_onWindowHideImmediate.Raise(*window);
}

template <class T>
void Qir_AUIMgr<T>::HideAllWindow(bool includeFixed) {
    if (m_ShownWindowsDic.empty()) return;
    const std::vector<WindowDictionary::Entry> shown = m_ShownWindowsDic.entries();
    for (const auto& [id, handle] : shown) {
        Qir_AWindow* window = handle.Get();
        if (window && !includeFixed && window->WindowProperty().windowType == UIWindowType::Fixed) continue;
        m_ShownWindowsDic.Remove(id);
        if (window) window->HideAtOnce();
    }
    MarkTopWindowDirty();
}

template <class T>
void Qir_AUIMgr<T>::HideAndDestroy(const Qir_WindowClass& type) {
    const Qir_WindowClass* destroyed = &type;
    const engine::Handle<engine::Component> self(this);
    auto destroyLater = [self, destroyed] {
        if (auto* manager = static_cast<Qir_AUIMgr*>(self.Get()))
            manager->StartRoutine(manager->DestroyNextFrame(destroyed));
    };
    Base_HideWindow(type.id(), true, std::move(destroyLater), nullptr);
}

template <class T>
engine::Routine Qir_AUIMgr<T>::DestroyNextFrame(const Qir_WindowClass* type) {
    co_yield engine::Wait::NextFrame();
    Base_DestroyWindow(type->id(), type->name());
}

template <class T>
void Qir_AUIMgr<T>::StartShowDelay(const Qir_WindowClass& type, float delay, Qir_WindowParamPtr showData) {
    this->StartRoutine(ShowAfter(&type, std::max(delay, 0.0f), std::move(showData)));
}

template <class T>
engine::Routine Qir_AUIMgr<T>::ShowAfter(const Qir_WindowClass* type, float delay,
                                         Qir_WindowParamPtr showData) {
    co_yield engine::Wait::Seconds(delay);
    Base_ShowWindow(*type, true, {}, showData);
}

// --- destroy and reset -------------------------------------------------------------

template <class T>
void Qir_AUIMgr<T>::Base_DestroyWindow(std::type_index id, const std::string& name) {
    Qir_AWindow* window = m_AllWindowsDic.Find(id);
    if (!window) {
        Debuger::Log("the window is not exist, can't destroy it! window = " + name);
        return;
    }
    m_ShownWindowsDic.Remove(id);
    m_AllWindowsDic.Remove(id);
    MarkTopWindowDirty();
    DestroyWindowObject(*window);
}

template <class T>
void Qir_AUIMgr<T>::DestroyAllWindow() {
    if (m_AllWindowsDic.empty()) return;
    std::vector<engine::Handle<Qir_AWindow>> dropped;
    const std::vector<WindowDictionary::Entry> all = m_AllWindowsDic.entries();
    for (const auto& [id, handle] : all) {
        Qir_AWindow* window = handle.Get();
        if (window && window->WindowProperty().dontDestroy) continue;
        if (window) dropped.push_back(handle);
        m_AllWindowsDic.Remove(id);
        m_ShownWindowsDic.Remove(id);
    }
    MarkTopWindowDirty();
    for (const engine::Handle<Qir_AWindow>& handle : dropped) {
        if (Qir_AWindow* window = handle.Get()) DestroyWindowObject(*window);
    }
}

template <class T>
void Qir_AUIMgr<T>::DestroyWindowObject(Qir_AWindow& window) {
    engine::Handle<Qir_AWindow> alive(&window);
    m_onWindowDestroyImmediate.Raise(window);
    if (!alive) return;
    window.transform().SetParent(nullptr);
    this->scene().Destroy(window.gameObject());
}

template <class T>
void Qir_AUIMgr<T>::Base_ResetWindow(const Qir_WindowClass& type, const Qir_WindowParamPtr& data) {
    Qir_AWindow* window = m_AllWindowsDic.Find(type.id());
    if (!window) {
        Debuger::Log("the window is not exist, can't reset it! window = " + type.name());
        return;
    }
    window->ResetWindow(data);
}

// --- top window and input ----------------------------------------------------------

template <class T>
Qir_AWindow* Qir_AUIMgr<T>::GetCurrentTopWindow() {
    if (!m_CheckTopWindowFlag && m_TopWindowCache) return m_TopWindowCache.Get();
    Qir_AWindow* top = nullptr;
    for (Qir_AWindow* window : m_ShownWindowsDic.LiveWindows()) {
        if (window->WindowProperty().allowBecomeTopWindow &&
            (!top || window->MinPanelDepth() > top->MinPanelDepth()))
            top = window;
    }
    m_TopWindowCache = top;
    m_CheckTopWindowFlag = false;
    return top;
}

template <class T>
void Qir_AUIMgr<T>::Update() {
    Qir_AWindow* top = GetCurrentTopWindow();
    m_keysReachTheWorld = top && !top->WindowProperty().navigatesByKeys;
    m_focus.Update(top, engine::Input::Of(this->engine()), this->engine().time().unscaledDeltaTime());
    if (top) top->InputKeyUpdate();
}

template <class T>
void Qir_AUIMgr<T>::OnDestroy() {
    SceneSingleton<T>::OnDestroy();
    m_AllWindowsDic.Clear();
    m_ShownWindowsDic.Clear();
    m_TopWindowCache.Reset();
    MarkTopWindowDirty();
}

}  // namespace framework
