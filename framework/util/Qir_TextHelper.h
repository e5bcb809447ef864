#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"

namespace framework {

// Markup for rich text labels: style and colour tags, and the bracket colour markup of
// the other label style.
class Qir_TextHelper final {
public:
    enum class TextStyle { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6 };
    using Symbol = std::variant<TextStyle, engine::Color>;

    Qir_TextHelper() = delete;

    // "<b>text</b>" or "<i>text</i>"; any other style leaves the text as it is.
    static std::string AddStyleSymbol(std::string_view text, TextStyle style);
    // "<color=#RRGGBBAA>text</color>".
    static std::string AddColorSymbol(std::string_view text, engine::Color color);
    // Applies each style or colour in turn, so the first ends up innermost.
    static std::string AddSymbols(std::string_view text, std::initializer_list<Symbol> symbols);
    // "[c][RRGGBB]text[-][/c]".
    static std::string EncodeColor(std::string_view text, engine::Color color);
};

}  // namespace framework
