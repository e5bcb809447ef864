#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the build put into the resource root, read the way the game finds it: the
// configuration texts by resource path, the sprite names of an atlas index, and the
// keys of the language sheet.
class ShippedContent final {
public:
    ShippedContent() = delete;

    // "Config/baseConfig" reads <root>/Config/baseConfig.json; nothing when absent.
    static std::optional<std::string> ReadResource(std::string_view path);
    // Sprite names of "Atlas/<atlas>.json"; the problems of an unreadable index are added.
    static std::set<std::string> AtlasSprites(std::string_view atlas, std::vector<std::string>& problems);
    // Keys of assets/texts/texts.tsv; its faults are added to the problems.
    static std::set<std::string> TextKeys(std::vector<std::string>& problems);
};
