/*
 * Finds or builds the UI root and gives the generic window manager what it needs for each layer: a
 * parent rectangle and a base depth. OnInit settles the root, canvas and camera, fills the layer
 * table, then takes in the windows already under the root. A failed root set-up stays in
 * m_setupError, through which CheckReady refuses later operations. Layer roots are made on demand
 * under the root canvas, and the size queries fall back to the screen size when there is no
 * scaler.
 */
#include "framework/windows/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/Debuger.h"
#include "framework/uieffects/UICamera.h"
#include "framework/windows/Qir_AUIMgr.inl"
#include "framework/windows/UiComponentTypes.h"

namespace framework {

// Emits the members defined in the .inl here, so other sources can link to them with the header
// alone.
template class Qir_AUIMgr<UIManager>;

namespace {

constexpr int kBaseDepthOfUnknownLayer = 1;
constexpr std::string_view kNoUIRoot = "UIManager : Can not find UIRoot!";
constexpr std::string_view kNoRootCanvas = "UIManager : Can not find Canvas Root!";
constexpr std::string_view kUICameraName = "UICamera";

// The component of the first child that has one.
template <class C>
C* FirstChildWith(const engine::GameObject& root) {
    // Looks at direct children only, in order; neither the root itself nor deeper descendants
    // count.
    for (engine::Transform* child : root.transform().children()) {
        if (auto* component = child->gameObject().GetComponent<C>()) return component;
    }
    return nullptr;
}

}  // namespace

void UIManager::OnInit() {
    // The UI root's template and every window's name UI components.
    UiComponentTypes::EnsureRegistered();
    // On failure the layer table stays empty, so GetTargetWindowRoot answers null for every layer.
    if (!InitUIRoot()) return;
    InitUICamera();
    // Has to precede InitExistWindows, because registering a window places it in a layer and a
    // layer missing from the table has no root.
    InitWindowRoots();
    InitExistWindows();
    scene().KeepAcrossLoads(*uiRootTrans);
}

void UIManager::OnDestroy() {
    // The base is torn down while the layer table is still filled.
    Qir_AUIMgr<UIManager>::OnDestroy();
    m_WindowRootDic.clear();
}

bool UIManager::InitUIRoot() {
    // A root that is already set wins, then one found in the scene, then a fresh clone of the
    // template.
    if (!uiRootTrans) uiRootTrans = FindUIRoot();
    if (!uiRootTrans) uiRootTrans = CreateUIRoot();
    if (!uiRootTrans) {
        m_setupError = kNoUIRoot;
    } else if (!(m_uiRootCanvas = FirstChildWith<engine::Canvas>(*uiRootTrans))) {
        m_setupError = kNoRootCanvas;
    }
    if (m_setupError) {
        Debuger::LogError(*m_setupError);
        return false;
    }
    // May be null; a missing scaler is no set-up error.
    m_uiRootCanvasScaler = m_uiRootCanvas->GetComponent<engine::CanvasScaler>();
    return true;
}

engine::GameObject* UIManager::FindUIRoot() {
    if (engine::GameObject* named = scene().Find(kUIRootName)) return named;
    for (engine::Canvas* canvas : scene().FindObjectsOfType<engine::Canvas>()) {
        engine::Transform* parent = canvas->transform().parent();
        // A root canvas without a parent is passed over, since the UI root is the object above the
        // canvas and InitUIRoot looks for the canvas among its children.
        if (canvas->isRootCanvas() && parent) return &parent->gameObject();
    }
    return nullptr;
}

engine::GameObject* UIManager::CreateUIRoot() {
    const std::shared_ptr<engine::Template> source = LoadTemplate(UIResourceDefine::uiRootTemplatePath);
    if (!source) return nullptr;
    engine::GameObject* root = engine::Instantiator::Instantiate(*source, scene());
    // Gives the clone the name that FindUIRoot searches for.
    root->SetName(std::string(kUIRootName));
    return root;
}

void UIManager::InitUICamera() {
    engine::Transform* named = uiRootTrans->transform().Find(kUICameraName);
    m_uiCamera = named ? named->gameObject().GetComponent<UICamera>() : nullptr;
    // Also reached when the named child exists but has no UICamera. Finding none at all leaves
    // uiCamera() null and does not stop the set-up.
    if (!m_uiCamera) m_uiCamera = FirstChildWith<UICamera>(*uiRootTrans);
}

void UIManager::InitWindowRoots() {
    // The enum's numeric value doubles as the layer's base depth, so renumbering UIWindowType
    // changes the draw order.
    for (const auto& member : kUIWindowTypeMembers)
        m_WindowRootDic[member.value] = WindowRootInfo{nullptr, static_cast<int>(member.value)};
}

void UIManager::InitExistWindows() {
    for (Qir_AWindow* window : uiRootTrans->GetComponentsInChildren<Qir_AWindow>(true)) {
        window->Init();
        // typeid of the object gives its concrete class, the same id that Qir_WindowClass uses for
        // lookups.
        RegisterWindow(*window, typeid(*window), true);
        // Inactive windows are registered but not treated as shown.
        if (window->gameObject().activeSelf()) ApplyWindowShowProperty(*window);
    }
}

bool UIManager::CheckReady() const {
    // Logged again on each refused operation, not just at start-up.
    if (m_setupError) Debuger::LogError(*m_setupError);
    return !m_setupError;
}

engine::RectTransform* UIManager::GetTargetWindowRoot(UIWindowType windowType) {
    const auto found = m_WindowRootDic.find(windowType);
    if (found == m_WindowRootDic.end() || !m_uiRootCanvas) return nullptr;
    // Made on the first request for the layer and kept in the table for later ones.
    if (!found->second.root) found->second.root = &CreateWindowRoot(windowType);
    return found->second.root.Get();
}

engine::RectTransform& UIManager::CreateWindowRoot(UIWindowType windowType) {
    std::string name = "Root";
    for (const auto& member : kUIWindowTypeMembers) {
        // A member named SpecialEffect gives SpecialEffectRoot; a value without a member keeps
        // plain Root.
        if (member.value == windowType) name = std::string(member.name) + name;
    }
    engine::GameObject& canvas = m_uiRootCanvas->gameObject();
    engine::GameObject& root = scene().CreateGameObject(std::move(name), &canvas.transform());
    // Matches the canvas, so a camera that selects by layer treats both alike.
    root.SetLayer(canvas.layer());
    engine::RectTransform& rect = engine::RectTransform::Ensure(root);
    rect.StretchToParent();
    return rect;
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType windowType) {
    const auto found = m_WindowRootDic.find(windowType);
    return found == m_WindowRootDic.end() ? kBaseDepthOfUnknownLayer : found->second.startDepth;
}

engine::Transform* UIManager::Root() const {
    engine::GameObject* root = uiRootTrans.Get();
    return root ? &root->transform() : nullptr;
}

engine::Canvas* UIManager::rootCanvas() const {
    return m_uiRootCanvas.Get();
}

UICamera* UIManager::uiCamera() const {
    return m_uiCamera.Get();
}

engine::Vector2 UIManager::ScreenSize() const {
    return engine::UiSystem::Of(engine()).screenSize();
}

engine::Vector2 UIManager::GetCanvasActiveSize() const {
    const engine::Vector2 screen = ScreenSize();
    if (!m_uiRootCanvas) return screen;
    const engine::CanvasScaler* scaler = m_uiRootCanvasScaler.Get();
    // Converts pixels to canvas units: a 1920 x 1080 screen at scale 1.5 gives 1280 x 720.
    return scaler ? screen / scaler->ScaleFor(screen) : screen;
}

engine::Vector2 UIManager::GetCanvasDesignResolution() const {
    const engine::CanvasScaler* scaler = m_uiRootCanvasScaler.Get();
    return scaler ? scaler->referenceResolution() : ScreenSize();
}

}  // namespace framework
