#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextSpan.h"

namespace engine {

// The markup subset labels understand: <b>, <i>, <size=N> (canvas units, whole
// numbers) and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, each closed by its
// </tag>, nested in any depth. A tag that is malformed, closes something that is not
// the innermost open tag, or is never closed stays in the text literally.
class RichTextParser final {
public:
    static constexpr int kMaxSize = 500;

    static std::vector<TextSpan> Parse(std::string_view markup);
};

}  // namespace engine
