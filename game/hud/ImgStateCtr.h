#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/SpriteRef.h"

namespace engine {
class ComponentRegistry;
class Image;
}  // namespace engine

namespace hushvale {

// An image with two looks: a build-menu tab (selected or not) or a buy button (affordable
// or not). The image is the one on its own object.
class ImgStateCtr final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // True shows normalSp, false clickSp.
    void SetState(bool selected);
    bool State() const { return m_state; }
    engine::Image* Target() const { return target.Get(); }

protected:
    void Awake() override;

private:
    engine::SpriteRef normalSp;
    engine::SpriteRef clickSp;
    engine::Handle<engine::Image> target;
    bool m_state = true;
};

}  // namespace hushvale
