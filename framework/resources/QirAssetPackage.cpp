/*
 * Opens an asset package from its folder and finds files in it by name. LoadFromUrl strips the
 * scheme, reads the list file and checks both name lists before it calls the private constructor,
 * so a package object exists only once its list has been accepted. LoadAsset later takes the
 * candidates from FilesNamed and tries them in turn under m_root.
 */
#include "framework/resources/QirAssetPackage.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/FileBytes.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/ResourcePath.h"

namespace framework {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

std::string ReadText(const fs::path& file) {
    // A file that cannot be read becomes empty text, which holds no JSON object, so LoadFromUrl
    // ends in null.
    return engine::ReadFileBytes(file).value_or(std::string{});
}

// The strings of a list member; nothing when it is not a list of names that may be paths.
std::optional<std::vector<std::string>> Names(const Json& document, const char* key) {
    std::vector<std::string> names;
    // An absent member counts as an empty list, so a package without "dependencies" still loads.
    // The check also guards the lookups below: operator[] on a const document requires the key to
    // exist.
    if (!document.contains(key)) return names;
    if (!document[key].is_array()) return std::nullopt;
    for (const Json& item : document[key]) {
        if (!item.is_string() || engine::ResourcePath::Problem(item.get<std::string>())) return std::nullopt;
        names.push_back(item.get<std::string>());
    }
    return names;
}

}  // namespace

QirAssetPackage::QirAssetPackage(std::string name, engine::ResourceRoot root,
                                 std::vector<std::string> assetNames, std::vector<std::string> dependencies)
    : m_name(std::move(name)),
      m_root(std::move(root)),
      m_assetNames(std::move(assetNames)),
      m_dependencies(std::move(dependencies)) {}

std::unique_ptr<QirAssetPackage> QirAssetPackage::LoadFromUrl(std::string_view url) {
    if (!url.starts_with(kFileScheme)) return nullptr;
    const fs::path folder(std::string(url.substr(kFileScheme.size())));
    std::error_code error;
    const fs::path listFile = folder / kListFile;
    // With the error_code overload a failed file query answers false instead of throwing.
    if (!fs::is_regular_file(listFile, error)) return nullptr;
    const std::string list = ReadText(listFile);
    const std::unique_ptr<Json> document = engine::JsonText::ParseLogged(listFile.string(), list);
    if (!document || !document->is_object() || !document->contains("formatVersion") ||
        (*document)["formatVersion"] != kFormatVersion) {
        return nullptr;
    }
    auto assets = Names(*document, "assets");
    auto dependencies = Names(*document, "dependencies");
    if (!assets || !dependencies) return nullptr;
    engine::ResourceRoot root(engine::ResourceRootDef{folder.string()});
    if (!root.exists()) return nullptr;
    // A path ending in a slash has an empty filename, so the name then comes from its parent: both
    // "AssetBundles/props" and "AssetBundles/props/" give "props".
    const std::string name = folder.lexically_normal().filename().empty()
                                 ? folder.lexically_normal().parent_path().filename().string()
                                 : folder.lexically_normal().filename().string();
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<QirAssetPackage>(
        new QirAssetPackage(name, std::move(root), std::move(*assets), std::move(*dependencies)));
}

std::vector<std::string> QirAssetPackage::FilesNamed(std::string_view name) const {
    std::vector<std::string> files;
    for (const std::string& file : m_assetNames) {
        // An exact match stands alone and discards looser matches gathered so far. With
        // "door.json" and "door.png" listed, "door.png" gives one file, while "door" gives both in
        // list order.
        if (file == name) return {file};
        const std::string_view stem = engine::ResourcePath::WithoutExtension(file);
        if (stem == name || engine::ResourcePath::FileName(stem) == name) files.push_back(file);
    }
    return files;
}

}  // namespace framework
