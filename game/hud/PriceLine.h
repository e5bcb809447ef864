#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hushvale {

// A price or refund of one currency: its icon and its number, both shown only above 0.
class PriceLine final {
public:
    PriceLine() = delete;

    static void Show(const engine::Handle<engine::Text>& label, const engine::Handle<engine::Image>& icon,
                     int amount);
};

}  // namespace hushvale
