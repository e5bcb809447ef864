#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

// The attributes of an SVG document's root <svg> element. This is not an XML parser:
// it reads just enough to find the size and our data-* attributes, and it refuses
// text that is no SVG or that was cut off before "</svg>".
class SvgRootElement final {
public:
    // Throws AtlasError without a file name; the caller adds it.
    static SvgRootElement Parse(std::string_view document);

    std::optional<std::string> Attribute(const std::string& name) const;
    // A length in px ("100" or "100px"); throws when it is missing, not positive or in
    // another unit, because other units would make the sprite's size a guess.
    double PixelLength(const std::string& name) const;
    // Exactly `count` numbers separated by spaces or commas, or none when the attribute
    // is absent; throws when it is malformed.
    std::optional<std::vector<double>> Numbers(const std::string& name, std::size_t count) const;

private:
    std::map<std::string, std::string> m_attributes;
};

}  // namespace atlas
