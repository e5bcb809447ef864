#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class Image;
}  // namespace engine

namespace hushvale {

// Who the player was in the finished match: a survivor's or a ghost's head, title and art.
class Identify_finishItem final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // The MVP marks stay as they are.
    void SetItem(engine::SpritePtr head, bool isMan, bool isMvp);
    bool ShowsMan() const;
    engine::Image* ShownHead() const;

private:
    engine::Handle<engine::Image> ManHead;
    engine::Handle<engine::Image> GhostHead;
    engine::Handle<engine::GameObject> ManImg;
    engine::Handle<engine::GameObject> GhostImg;
    engine::Handle<engine::GameObject> ManTitle;
    engine::Handle<engine::GameObject> GhostTitle;
    engine::Handle<engine::GameObject> ManMvp;
    engine::Handle<engine::GameObject> ghostMvp;
};

}  // namespace hushvale
