#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

// A run of text in one style, as rich text markup produced it.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the label's colour
    float size = 0.0f;           // canvas units; 0: the label's font size

    bool SameStyle(const TextSpan& o) const {
        return bold == o.bold && italic == o.italic && color == o.color && size == o.size;
    }
};

}  // namespace engine
