#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

struct CardGridScreenDef {
    int cards = 50;
    int columns = 5;
    Vector2 cardSize{200.0f, 180.0f};  // canvas units
    Vector2 spacing{10.0f, 10.0f};     // canvas units
    int fontSize = 28;                 // canvas units
};

// A shop-like screen on a 1080 x 1920 canvas: a grid of cards, each a sliced
// background button, an icon, a filled progress bar, a sliced buy button and a rich
// text label. At the default 50 cards that is 200 images, 100 of them buttons, and 50
// labels, all on screen. The screen the UI tests and benchmarks share.
class CardGridScreen final {
public:
    static constexpr int kPagePixels = 64;
    static constexpr float kSliceBorderPixels = 16.0f;

    CardGridScreen(Scene& scene, Renderer& renderer, const CardGridScreenDef& def = {});

    Canvas* canvas() const { return m_canvas.Get(); }
    const std::vector<Handle<Text>>& labels() const { return m_labels; }
    const std::vector<Handle<Button>>& buyButtons() const { return m_buyButtons; }
    int imageCount() const { return m_imageCount; }

private:
    void CreateSprites(Renderer& renderer);
    void CreateCard(Scene& scene, Transform& grid, int index, const CardGridScreenDef& def);
    Image& AddImage(GameObject& object, const SpritePtr& sprite, Image::Type type);

    Handle<Canvas> m_canvas;
    SpritePtr m_panel;
    SpritePtr m_icon;
    std::vector<Handle<Text>> m_labels;
    std::vector<Handle<Button>> m_buyButtons;
    int m_imageCount = 0;
};

}  // namespace engine
