#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ghosts/GhostBufferObj.h"

namespace engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

// One card of a grave's choice: the piece's picture and what it gives; a tap chooses it.
class PropCardItemUI final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    std::function<void(const GhostBufferObj&)> OnClickCardItem;

    void SetItem(const GhostBufferObj& buff);
    const GhostBufferObj& GhostBuffObj() const { return mGhostBuffObj; }
    engine::Button* SelectedBtn() const { return selectedBtn.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> selectedBtn;
    engine::Handle<engine::Image> weaponImg;
    GhostBufferObj mGhostBuffObj;
};

}  // namespace hushvale
