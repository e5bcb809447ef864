/*
 * Reads the built configuration texts, atlas indexes and language sheet from disk for the content
 * tests. ReadFile gives nothing when a file cannot be opened, and the two set readers turn that
 * into a line in the caller's problem list and an empty set. Callers should therefore look at the
 * problems before they use the names.
 */
#include "ShippedContent.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tools/lang_table/LanguageSheet.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which is not the same as nothing.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> ShippedContent::ReadResource(std::string_view path) {
    return ReadFile(std::filesystem::path(HV_RESOURCE_DIR) / (std::string(path) + ".json"));
}

std::set<std::string> ShippedContent::AtlasSprites(std::string_view atlas, std::vector<std::string>& problems) {
    const std::string path = "Atlas/" + std::string(atlas);
    std::set<std::string> names;
    const std::optional<std::string> text = ReadResource(path);
    if (!text) {
        problems.push_back(path + ": not found");
        return names;
    }
    // With exceptions turned off, malformed text comes back as a discarded value. The contains
    // check must precede the lookup, because a const index must not be asked for an absent key.
    const nlohmann::json index = nlohmann::json::parse(*text, nullptr, false);
    if (index.is_discarded() || !index.contains("sprites") || !index["sprites"].is_array()) {
        problems.push_back(path + ": not an atlas index");
        return names;
    }
    for (const nlohmann::json& sprite : index["sprites"]) {
        if (sprite.contains("name") && sprite["name"].is_string()) names.insert(sprite["name"].get<std::string>());
    }
    return names;
}

std::set<std::string> ShippedContent::TextKeys(std::vector<std::string>& problems) {
    std::set<std::string> keys;
    const std::optional<std::string> content = ReadFile(HV_SHIPPED_TEXTS);
    if (!content) {
        problems.push_back(std::string(HV_SHIPPED_TEXTS) + ": not found");
        return keys;
    }
    const lang_table::LanguageSheet sheet = lang_table::LanguageSheet::Parse(*content);
    // Faults do not stop the reading: the rows that were parsed still give their keys.
    for (const lang_table::SheetError& error : sheet.Errors()) {
        problems.push_back("texts.tsv:" + std::to_string(error.line) + ": " + error.message);
    }
    for (const auto& row : sheet.Rows().language) keys.insert(row.ID);
    return keys;
}
