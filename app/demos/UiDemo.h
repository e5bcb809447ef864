#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
class Canvas;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace hushvale {

// The UI toolkit's demo scene (not the game), on the portrait canvas: a title ribbon,
// one line in each of the thirteen languages, the three sliced buttons, a scroll list of
// cards, a timer ring, and a popup that opens over a dimming mask with a frosted-glass
// backdrop. Shown by `hushvale --demo ui`; its screenshot is the check that every
// script, slice and effect draws.
class UiDemo final : public engine::Component {
public:
    static constexpr const char* kName = "ui";

    // Loads the interface atlas and the language table, then builds the scene.
    static UiDemo& Create(engine::Scene& scene);

protected:
    void Start() override;

private:
    // Straight from the resources: AtlasMgr::Load frees its load request twice (a
    // co_yield of a temporary wait, which g++ 12 miscompiles), so it cannot run yet.
    void LoadAtlas();
    void LoadTexts();
    void BuildScreen();
    void BuildLanguageLines(engine::RectTransform& canvas);
    void BuildButtons(engine::RectTransform& canvas);
    void BuildCardList(engine::RectTransform& canvas);
    void BuildTimerRing(engine::RectTransform& canvas);
    void BuildPopup();
    engine::SpritePtr Sprite(const char* name) const;

    std::unique_ptr<engine::SpriteAtlas> m_atlas;  // goes with the scene, before the renderer
};

}  // namespace hushvale
