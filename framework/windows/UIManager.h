#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "framework/windows/Qir_AUIMgr.h"
#include "framework/windows/WindowRootInfo.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class Transform;
}  // namespace engine

namespace framework {

class UICamera;

// The game's window manager, over the UI root: an object named "UI Root" found in
// the scene or made from its template, whose first child with a canvas is the root
// canvas. Each layer of windows gets a root under that canvas.
//
// Without a UI root or a root canvas the manager logs why and refuses every call.
class UIManager final : public Qir_AUIMgr<UIManager> {
public:
    static constexpr std::string_view kUIRootName = "UI Root";

    // The UI root's transform; null when set-up failed.
    engine::Transform* Root() const;
    engine::Canvas* rootCanvas() const;
    // The camera under the UI root: its child "UICamera", else its first child with one.
    UICamera* uiCamera() const;
    // Canvas units: the root canvas's pixel size over its scale; the screen's pixels
    // without a root canvas.
    engine::Vector2 GetCanvasActiveSize() const;
    // The scaler's reference resolution; the screen's pixels without a scaler.
    engine::Vector2 GetCanvasDesignResolution() const;

protected:
    void OnInit() override;
    void OnDestroy() override;
    engine::RectTransform* GetTargetWindowRoot(UIWindowType windowType) override;
    int GetTargetWindowBaseDepth(UIWindowType windowType) override;
    bool CheckReady() const override;

private:
    bool InitUIRoot();
    engine::GameObject* FindUIRoot();
    engine::GameObject* CreateUIRoot();
    void InitUICamera();
    void InitWindowRoots();
    void InitExistWindows();
    engine::RectTransform& CreateWindowRoot(UIWindowType windowType);
    engine::Vector2 ScreenSize() const;

    engine::Handle<engine::GameObject> uiRootTrans;  // the UI root object; Root() is its transform
    engine::Handle<engine::Canvas> m_uiRootCanvas;
    engine::Handle<engine::CanvasScaler> m_uiRootCanvasScaler;
    engine::Handle<UICamera> m_uiCamera;
    std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
    // Why set-up failed, repeated when a call is refused.
    std::optional<std::string> m_setupError;
};

extern template class Qir_AUIMgr<UIManager>;

}  // namespace framework
