/*
 * Reads the text map that assigns resource paths to packages. LoadAssetBundleConfig fetches the
 * text asset and ParseConfig walks it line by line through Trim and SplitDroppingEmpty. The pieces
 * stay views into that text until a pair is stored as strings, so the text must live until parsing
 * ends.
 */
#include "framework/resources/QirAssetTools.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/core/Debuger.h"
#include "framework/resources/QirResDefine.h"

namespace framework {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\f\v";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    // Blank text has to leave here, because substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= line.size()) {
        // The end of the line acts as a last bar. For "a||b" the bars fall at 1, 2 and 4, the
        // empty piece at 2 is dropped, and "a" and "b" remain.
        const size_t bar = std::min(line.find('|', start), line.size());
        if (bar > start) parts.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

}  // namespace

std::vector<AssetConfig> QirAssetTools::LoadAssetBundleConfig(engine::Resources& resources) {
    auto map = resources.Load<engine::TextAsset>(QirResDefine::Path_ConfigFile_InResources);
    return map ? ParseConfig(map->text()) : std::vector<AssetConfig>{};
}

std::vector<AssetConfig> QirAssetTools::ParseConfig(std::string_view text) {
    std::vector<AssetConfig> configs;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // Trimming also removes the "\r" that a Windows line ending leaves before the "\n".
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines are skipped, so a warning gives the line's real position in
        // the file.
        ++lineNumber;
        if (line.empty()) continue;
        const std::vector<std::string_view> parts = SplitDroppingEmpty(line);
        if (parts.size() < 2) {
            Debuger::LogWarning(std::string(QirResDefine::Path_ConfigFile_InResources) + ": line " +
                                std::to_string(lineNumber) + " names no package");
            continue;
        }
        configs.push_back({std::string(Trim(parts[0])), std::string(Trim(parts[1]))});
    }
    return configs;
}

}  // namespace framework
