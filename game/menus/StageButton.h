#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/pools/QirPoolObj.h"

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

// One stage of the stage list, pooled: an open button and a locked one, of which SetData shows
// one. Each SetData replaces the action, so a reused button runs only its current stage's.
class StageButton final : public engine::Component, public framework::QirPoolObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetData(const std::string& text, bool isLock, std::function<void()> callBack);
    bool IsLocked() const { return m_isLock; }
    // The button SetData showed.
    engine::Button* ShownButton() const;

    void OnSpawn() override {}
    void OnUnspawn() override {}
    int PreInitCountInPool() const override { return 0; }
    int IncreaseCountInPool() const override { return 1; }
    int MaxCountInPool() const override { return 0; }
    engine::GameObject& AttachedObject() override { return gameObject(); }
    std::optional<framework::PoolContext>& poolContext() override { return m_poolContext; }

protected:
    void Awake() override;

private:
    void OnClick(bool locked);

    engine::Handle<engine::Button> lockButton;
    engine::Handle<engine::Text> lockText;
    engine::Handle<engine::Button> unLockButton;
    engine::Handle<engine::Text> unLockText1;
    engine::Handle<engine::Text> unLockText2;

    bool m_isLock = true;
    std::function<void()> m_callBack;
    std::optional<framework::PoolContext> m_poolContext;
};

}  // namespace hushvale
