/*
 * Reads the start tag of an SVG document's root element into a map from attribute names to raw
 * text. Parse drives a Cursor over the document: it skips the prolog, checks the tag name, then
 * collects name and value pairs until the tag closes. Attribute, PixelLength and Numbers interpret
 * the stored text on request, so a badly written number is reported when it is asked for and not
 * while parsing.
 */
#include "tools/atlas_packer/SvgRootElement.h"

#include <charconv>
#include <cmath>

#include "tools/atlas_packer/AtlasError.h"

namespace atlas {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kWhitespace = " \t\r\n";
constexpr std::string_view kListSeparators = " \t\r\n,";
constexpr std::string_view kPixelUnit = "px";

bool IsSpace(char c) {
    return kWhitespace.find(c) != std::string_view::npos;
}

// Reads the document from the front, the way the root element is reached.
class Cursor final {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Gives '\0' at the end so that callers can compare without a bounds check; AtEnd tells the
    // end from a real NUL in the text.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_pos).starts_with(prefix); }
    void Skip(std::size_t count) { m_pos += count; }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(Peek())) {
            ++m_pos;
        }
    }
    // Moves past the next `terminator`; false when there is none.
    bool SkipPast(std::string_view terminator) {
        const std::size_t found = m_text.find(terminator, m_pos);
        if (found == std::string_view::npos) {
            return false;
        }
        m_pos = found + terminator.size();
        return true;
    }
    // Also stops at the end of the text, so a caller that needs the stop character must check
    // AtEnd afterwards.
    std::string_view TakeUntilAny(std::string_view stops) {
        const std::size_t start = m_pos;
        while (!AtEnd() && stops.find(Peek()) == std::string_view::npos) {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }
    bool Contains(std::string_view needle) const {
        return m_text.find(needle, m_pos) != std::string_view::npos;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The XML declaration, comments and a DOCTYPE may come before the root element.
void SkipProlog(Cursor& cursor) {
    if (cursor.StartsWith(kUtf8Bom)) {
        cursor.Skip(kUtf8Bom.size());
    }
    for (;;) {
        cursor.SkipSpaces();
        bool closed = true;
        if (cursor.StartsWith("<?")) {
            closed = cursor.SkipPast("?>");
        } else if (cursor.StartsWith("<!--")) {
            // Tested before the plain "<!", which comments also begin with; otherwise a '>' inside
            // a comment would end it early.
            closed = cursor.SkipPast("-->");
        } else if (cursor.StartsWith("<!")) {
            closed = cursor.SkipPast(">");
        } else {
            return;
        }
        if (!closed) {
            throw AtlasError("not an SVG document: it ends inside its prolog");
        }
    }
}

void ExpectSvgStartTag(Cursor& cursor) {
    constexpr std::string_view kOpen = "<svg";
    if (!cursor.StartsWith(kOpen)) {
        throw AtlasError("not an SVG document: the root element is not <svg>");
    }
    cursor.Skip(kOpen.size());
    const char next = cursor.Peek();
    // Refuses longer names such as "<svgs", and also text that ends here, where Peek gives '\0'.
    if (!IsSpace(next) && next != '>' && next != '/') {
        throw AtlasError("not an SVG document: the root element is not <svg>");
    }
}

// Expects the cursor on the opening quote and leaves it just past the closing one. The other kind
// of quote may appear inside, and entities are kept undecoded.
std::string ReadQuotedValue(Cursor& cursor, std::string_view name) {
    const char quote = cursor.Peek();
    if (quote != '"' && quote != '\'') {
        throw AtlasError("the <svg> attribute \"" + std::string(name) + "\" has no quoted value");
    }
    cursor.Skip(1);
    std::string value(cursor.TakeUntilAny(std::string_view(&quote, 1)));
    if (cursor.AtEnd()) {
        throw AtlasError("the <svg> attribute \"" + std::string(name) + "\" is not closed");
    }
    cursor.Skip(1);
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12pt" stops at 'p' and fails. from_chars also accepts "inf"
    // and "nan", hence the finite check, and it takes no leading space or '+'.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

}  // namespace

SvgRootElement SvgRootElement::Parse(std::string_view document) {
    Cursor cursor(document);
    SkipProlog(cursor);
    ExpectSvgStartTag(cursor);

    SvgRootElement root;
    for (;;) {
        cursor.SkipSpaces();
        if (cursor.AtEnd()) {
            throw AtlasError("the <svg> start tag is not closed");
        }
        if (cursor.StartsWith("/>")) {
            return root;  // an empty picture, which the blank-sprite check reports
        }
        if (cursor.Peek() == '>') {
            break;
        }
        const std::string name(cursor.TakeUntilAny(" \t\r\n=/>"));
        cursor.SkipSpaces();
        // The name is empty when a stray '/' or '=' comes first; stopping here keeps it out of the
        // map.
        if (name.empty() || cursor.Peek() != '=') {
            throw AtlasError("the <svg> start tag is malformed near \"" + name + "\"");
        }
        cursor.Skip(1);
        cursor.SkipSpaces();
        // A repeated attribute overwrites the earlier value.
        root.m_attributes[name] = ReadQuotedValue(cursor, name);
    }
    // Searches from the '>' of the start tag, so the same text inside an attribute value does not
    // count as the closing tag.
    if (!cursor.Contains("</svg>")) {
        throw AtlasError("the document ends before \"</svg>\"; is the file cut off?");
    }
    return root;
}

std::optional<std::string> SvgRootElement::Attribute(const std::string& name) const {
    const auto found = m_attributes.find(name);
    if (found == m_attributes.end()) {
        return std::nullopt;
    }
    return found->second;
}

double SvgRootElement::PixelLength(const std::string& name) const {
    const auto text = Attribute(name);
    if (!text) {
        throw AtlasError("the <svg> element needs a \"" + name + "\" in px");
    }
    std::string_view number = Trim(*text);
    // " 24px " is trimmed to "24px" and then cut to "24". In "24 px" the space before the unit
    // remains and makes ParseNumber fail.
    if (number.ends_with(kPixelUnit)) {
        number.remove_suffix(kPixelUnit.size());
    }
    const auto value = ParseNumber(number);
    if (!value || *value <= 0.0) {
        throw AtlasError("the <svg> \"" + name + "\" must be a positive length in px, not \"" + *text + "\"");
    }
    return *value;
}

std::optional<std::vector<double>> SvgRootElement::Numbers(const std::string& name, std::size_t count) const {
    const auto text = Attribute(name);
    if (!text) {
        return std::nullopt;
    }
    // Built up front because both failure paths below throw the same message.
    const AtlasError malformed("the <svg> attribute \"" + name + "\" must hold " + std::to_string(count) +
                               " numbers, not \"" + *text + "\"");
    std::vector<double> numbers;
    Cursor cursor(*text);
    for (;;) {
        // A run of separators counts as one: "0.5, 0.5" and "0.5,,0.5" both give two numbers.
        while (!cursor.AtEnd() && kListSeparators.find(cursor.Peek()) != std::string_view::npos) {
            cursor.Skip(1);
        }
        if (cursor.AtEnd()) {
            break;
        }
        const auto number = ParseNumber(cursor.TakeUntilAny(kListSeparators));
        if (!number) {
            throw malformed;
        }
        numbers.push_back(*number);
    }
    // For a count above zero this also catches an attribute that is present but blank, which
    // yields no numbers.
    if (numbers.size() != count) {
        throw malformed;
    }
    return numbers;
}

}  // namespace atlas
