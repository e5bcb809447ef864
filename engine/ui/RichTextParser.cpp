/*
 * Turns markup into styled runs in three passes. Tokenize cuts the string into text and
 * well-formed tags, MatchTags marks the tags that pair up, and Parse walks the tokens with a stack
 * of styles, pushing at a matched open tag and popping at its close. Matching has to finish before
 * the walk, since an open tag alone does not tell whether it is closed later. Tokens hold views
 * into the caller's markup, so they must not outlive it.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Token {
    enum class Type { Text, Open, Close };
    Type type = Type::Text;
    TagKind kind = TagKind::Bold;
    // The exact characters of the token, angle brackets included for a tag, so an unmatched tag
    // can be output as it was typed.
    std::string_view source;
    Color color;
    float size = 0.0f;
    bool matched = false;  // an open or close tag that has its partner
};

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr float kByteMax = 255.0f;
// The array size must equal the number of rows: a spare row would have an empty name and match an
// empty colour value.
constexpr std::array<NamedColor, 14> kNamedColors = {{
    {"black", {0.0f, 0.0f, 0.0f}},
    {"blue", {0.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f}},
    {"gray", {128 / kByteMax, 128 / kByteMax, 128 / kByteMax}},
    {"green", {0.0f, 128 / kByteMax, 0.0f}},
    {"grey", {128 / kByteMax, 128 / kByteMax, 128 / kByteMax}},
    {"lime", {0.0f, 1.0f, 0.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 165 / kByteMax, 0.0f}},
    {"purple", {128 / kByteMax, 0.0f, 128 / kByteMax}},
    {"red", {1.0f, 0.0f, 0.0f}},
    {"white", {1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f}},
    {"transparent", {0.0f, 0.0f, 0.0f, 0.0f}},
}};

constexpr int kHexBase = 16;
constexpr int kHexLetterValue = 10;  // of 'a' and 'A'
constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + kHexLetterValue;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + kHexLetterValue;
    return -1;
}

// Needs at least two characters, which ParseHexColor ensures by checking the length first. "80"
// gives 8 * 16 + 0 = 128, or about 0.502.
std::optional<float> HexByte(std::string_view digits) {
    const int high = HexDigit(digits[0]), low = HexDigit(digits[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<float>(high * kHexBase + low) / kByteMax;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != kRgbDigits && digits.size() != kRgbaDigits)
        return std::nullopt;
    // Six digits fill only the first three channels, so alpha keeps its 1 and the colour is
    // opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * 2 < digits.size(); ++i) {
        const std::optional<float> value = HexByte(digits.substr(i * 2, 2));
        if (!value)
            return std::nullopt;
        channels[i] = *value;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#')
        return ParseHexColor(value.substr(1));
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(named.name, value))
            return named.color;
    }
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquoted(value);
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be a number: "12px" stops early at the p, and an empty or overflowing
    // value reports an error. Signs such as "-5" parse but fail the range check below.
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    if (size <= 0 || size > RichTextParser::kMaxSize)
        return std::nullopt;
    return static_cast<float>(size);
}

// Tag names are case-sensitive, unlike colour names, so "<B>" stays text.
std::optional<TagKind> KindNamed(std::string_view name) {
    if (name == "b")
        return TagKind::Bold;
    if (name == "i")
        return TagKind::Italic;
    if (name == "color")
        return TagKind::Color;
    if (name == "size")
        return TagKind::Size;
    return std::nullopt;
}

bool NeedsValue(TagKind kind) {
    return kind == TagKind::Color || kind == TagKind::Size;
}

// A tag at the start of `rest` ("<...>"), or none when it is not a well-formed tag.
std::optional<Token> ReadTag(std::string_view rest) {
    const size_t close = rest.find('>');
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view body = rest.substr(1, close - 1);
    // A second '<' means the tag starts later. For "<<b>" the first bracket is rejected here, and
    // Tokenize then finds "<b>" at the second one.
    if (body.find('<') != std::string_view::npos)
        return std::nullopt;
    Token token;
    token.source = rest.substr(0, close + 1);
    token.type = Token::Type::Open;
    if (!body.empty() && body.front() == '/') {
        token.type = Token::Type::Close;
        body.remove_prefix(1);
    }
    const size_t equals = body.find('=');
    // Without an equals sign the position is npos, and substr then takes the whole body as the
    // name.
    const std::optional<TagKind> kind = KindNamed(body.substr(0, equals));
    if (!kind)
        return std::nullopt;
    token.kind = *kind;
    const bool hasValue = equals != std::string_view::npos;
    // A close tag carries no value, so "</size>" is accepted and "</size=20>" stays text.
    if (token.type == Token::Type::Close)
        return hasValue ? std::nullopt : std::optional(token);
    // Rejects both a missing value, as in "<color>", and a needless one, as in "<b=1>".
    if (hasValue != NeedsValue(*kind))
        return std::nullopt;
    if (!hasValue)
        return token;
    const std::string_view value = body.substr(equals + 1);
    if (*kind == TagKind::Color) {
        const std::optional<Color> color = ParseColor(value);
        if (!color)
            return std::nullopt;
        token.color = *color;
    } else {
        const std::optional<float> size = ParseSize(value);
        if (!size)
            return std::nullopt;
        token.size = *size;
    }
    return token;
}

std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    size_t i = markup.find('<');
    auto flushText = [&](size_t end) {
        // Skips the empty stretch between adjacent tags, so no empty text token is made.
        if (end > textStart)
            tokens.push_back({.source = markup.substr(textStart, end - textStart)});
    };
    while (i != std::string_view::npos) {
        std::optional<Token> tag = ReadTag(markup.substr(i));
        if (!tag) {
            // textStart stays where it was, so the rejected bracket becomes part of the
            // surrounding text.
            i = markup.find('<', i + 1);
            continue;
        }
        flushText(i);
        tokens.push_back(*tag);
        textStart = i + tag->source.size();
        i = markup.find('<', textStart);
    }
    flushText(markup.size());
    return tokens;
}

// Pairs each close tag with the innermost open tag when they are of one kind.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of the open tags still waiting for a partner, innermost last. A tag that is never
    // closed stays here and blocks those outside it: in "<b><i>x</b>" the close tag meets the
    // italic tag first, so nothing matches. Matched pairs are therefore properly nested.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.type == Token::Type::Open) {
            open.push_back(i);
        } else if (token.type == Token::Type::Close && !open.empty() &&
                   tokens[open.back()].kind == token.kind) {
            token.matched = true;
            tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
}

TextSpan Styled(const TextSpan& outer, const Token& tag) {
    // Starting from the outer style lets nested tags add up; an inner colour or size replaces the
    // outer one until its tag closes.
    TextSpan style = outer;
    switch (tag.kind) {
        case TagKind::Bold:
            style.bold = true;
            break;
        case TagKind::Italic:
            style.italic = true;
            break;
        case TagKind::Color:
            style.color = tag.color;
            break;
        case TagKind::Size:
            style.size = tag.size;
            break;
    }
    return style;
}

void AppendText(std::vector<TextSpan>& spans, const TextSpan& style, std::string_view text) {
    // Joins text to the previous span when the style is unchanged, so a literal tag does not split
    // a run: "a<b" and "<b>x" each give one span.
    if (!spans.empty() && spans.back().SameStyle(style)) {
        spans.back().text += text;
        return;
    }
    TextSpan span = style;
    span.text = text;
    spans.push_back(std::move(span));
}

}  // namespace

std::vector<TextSpan> RichTextParser::Parse(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    MatchTags(tokens);
    std::vector<TextSpan> spans;
    // The bottom entry is the style outside all tags. Each pop belongs to an earlier push of a
    // matched pair, so this entry remains and back() is valid throughout.
    std::vector<TextSpan> styles{TextSpan{}};
    for (const Token& token : tokens) {
        // For "<b><i>x</b></i>" only the italic pair matches, giving a plain "<b>" followed by an
        // italic "x</b>".
        if (token.type == Token::Type::Text || !token.matched) {
            AppendText(spans, styles.back(), token.source);
        } else if (token.type == Token::Type::Open) {
            styles.push_back(Styled(styles.back(), token));
        } else {
            styles.pop_back();
        }
    }
    return spans;
}

}  // namespace engine
