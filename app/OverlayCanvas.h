#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace hushvale {

// The parts the developer overlays are made of, over every window of the game, anchored to the
// canvas's top-left corner; none of them takes a tap, so the game under them plays on.
class OverlayCanvas final {
public:
    // Above every window layer of the game.
    static constexpr int kSortingOrder = 32000;
    static constexpr engine::Color kReadable{0.95f, 0.82f, 0.42f};  // moonlight, over any backdrop

    OverlayCanvas() = delete;

    static engine::GameObject& Make(engine::Scene& scene, const char* name);
    // Its top-left corner `at` from the canvas's (y up, so below is negative).
    static engine::Text& AddLabel(engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, int fontSize);
    static engine::Image& AddBox(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                                 engine::Color color);
};

}  // namespace hushvale
