/*
 * Swaps the sprite of the Image on the component's own object between two registered looks.
 */
#include "game/hud/ImgStateCtr.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/templates/EngineComponentTypes.h"

namespace hushvale {

void ImgStateCtr::Register(engine::ComponentRegistry& registry) {
    registry.Register<ImgStateCtr>("ImgStateCtr")
        .Field("normalSp", &ImgStateCtr::normalSp)
        .Field("clickSp", &ImgStateCtr::clickSp);
}

void ImgStateCtr::Awake() {
    target = gameObject().GetComponent<engine::Image>();
}

// The state is stored even without an image: before Awake has filled target, a call changes
// m_state but no sprite.
void ImgStateCtr::SetState(bool selected) {
    m_state = selected;
    if (engine::Image* image = target.Get())
        image->SetSprite(framework::EngineComponentTypes::ResolveSprite(selected ? normalSp : clickSp));
}

}  // namespace hushvale
