#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "framework/pools/PoolInfo.h"

namespace engine {
class GameObject;
class Scene;
class Template;
class Transform;
}  // namespace engine

namespace framework {

// What a pool copies: a loaded object template, or a live object copied as it is (a row
// kept inside a window). Null when it names nothing, or once the live object is gone.
class PoolTemplate final {
public:
    PoolTemplate() = default;
    PoolTemplate(std::shared_ptr<engine::Template> source);
    PoolTemplate(const engine::GameObject* original);
    PoolTemplate(const engine::GameObject& original) : PoolTemplate(&original) {}

    // An object template through QirResMgr, as every pool manager loads them; null when missing.
    static std::shared_ptr<engine::Template> Load(std::string_view path);

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }

    // Every copy is named this followed by "(Clone)". Empty for a null template.
    std::string name() const;
    engine::Vector3 localScale() const;
    // Equal for the same template, different for different ones; 0 for a null template.
    std::uint64_t identity() const;
    // The counts asked by the QirPoolObj component on the template's root; none without one.
    std::optional<PoolInfo> ReadPoolInfo() const;
    // Null for a null template. A template is built in `scene`; a live object is copied in its own.
    engine::GameObject* Instantiate(engine::Scene& scene, engine::Transform* parent) const;

private:
    std::shared_ptr<engine::Template> m_template;
    engine::Handle<engine::GameObject> m_original;
};

}  // namespace framework
