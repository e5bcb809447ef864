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

// One slot of the ghost's equipment bar: the piece's picture and level; a tap shows or hides
// its remove button, which takes the piece off.
class GhostPropItemUI final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // The slot's number and the piece it held.
    std::function<void(int, const GhostBufferObj&)> OnRemoveBtnClick;

    void Clear();
    void SetItem(const GhostBufferObj& buff);
    bool IsEmpty() const { return isEmpty; }
    const GhostBufferObj& CurGhostBuffObj() const { return mCurGhostBuffObj; }
    int WeaponID() const { return weaponID; }
    bool IsRemoveShown() const;

    void OnClickSelect();
    void OnClickRemove();

protected:
    void Awake() override;

private:
    int weaponID = 0;
    engine::Handle<engine::Image> propImg;
    engine::Handle<engine::Text> weaponContent;
    engine::Handle<engine::Button> removeBtn;
    engine::Handle<engine::Button> selectBtn;
    GhostBufferObj mCurGhostBuffObj;
    bool isEmpty = true;
};

}  // namespace hushvale
