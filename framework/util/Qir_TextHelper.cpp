/*
 * Builds label markup by plain concatenation. AddSymbols feeds its growing result through the
 * style and colour functions one symbol at a time, while EncodeColor stands apart with the bracket
 * form.
 */
#include "framework/util/Qir_TextHelper.h"

#include "framework/util/QirColTools.h"

namespace framework {
namespace {

std::string Wrap(std::string_view tag, std::string_view text) {
    std::string wrapped;
    wrapped.append("<").append(tag).append(">").append(text).append("</").append(tag).append(">");
    return wrapped;
}

}  // namespace

std::string Qir_TextHelper::AddStyleSymbol(std::string_view text, TextStyle style) {
    switch (style) {
        case TextStyle::b:
            return Wrap("b", text);
        case TextStyle::i:
            return Wrap("i", text);
        // None, u, s, sub and sup all land here, so in AddSymbols they add no tag.
        default:
            return std::string(text);
    }
}

// The text goes in unescaped, so tags already in it survive; AddSymbols depends on this to nest
// them.
std::string Qir_TextHelper::AddColorSymbol(std::string_view text, engine::Color color) {
    std::string tagged = "<color=#" + QirColTools::EncodeColor32(color) + ">";
    tagged.append(text).append("</color>");
    return tagged;
}

std::string Qir_TextHelper::AddSymbols(std::string_view text, std::initializer_list<Symbol> symbols) {
    std::string result(text);
    for (const Symbol& symbol : symbols) {
        if (const auto* style = std::get_if<TextStyle>(&symbol)) {
            // For "hi" with b and then a colour, the first pass gives <b>hi</b> and the second
            // puts the colour tag around that.
            result = AddStyleSymbol(result, *style);
        } else {
            result = AddColorSymbol(result, std::get<engine::Color>(symbol));
        }
    }
    return result;
}

std::string Qir_TextHelper::EncodeColor(std::string_view text, engine::Color color) {
    std::string encoded = "[c][" + QirColTools::EncodeColor24(color) + "]";
    encoded.append(text).append("[-][/c]");
    return encoded;
}

}  // namespace framework
