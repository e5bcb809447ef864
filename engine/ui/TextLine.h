#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace engine {

// Text in one style, as handed to line breaking.
struct StyledText {
    std::string_view text;
    TextStyle style;
};

// Part of a line in one run's style; pixels, x from the start of the line.
struct TextPiece {
    size_t run = 0;
    std::string text;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;   // pixels
    float height = 0.0f;  // pixels: the tallest line height of its styles
};

}  // namespace engine
