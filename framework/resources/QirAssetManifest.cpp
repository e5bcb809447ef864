/*
 * Turns the bytes of a JSON package manifest into a QirAssetManifest and answers name queries on
 * it. Kind hands out Decode, which parses the document, checks its outer shape and passes each
 * entry through ReadPackage; one bad entry rejects the whole document. The finished list does not
 * change afterwards, and the queries walk it in file order.
 */
#include "framework/resources/QirAssetManifest.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/ResourcePath.h"

namespace framework {
namespace {

using Json = nlohmann::json;

// The type test comes first because get<std::string> throws on a JSON value that is not a string.
bool IsPackageName(const Json& name) {
    return name.is_string() && QirAssetManifest::IsPackageName(name.get<std::string>());
}

std::optional<QirAssetManifest::Package> ReadPackage(const Json& entry) {
    if (!entry.is_object() || !entry.contains("name") || !IsPackageName(entry["name"])) return std::nullopt;
    QirAssetManifest::Package package{entry["name"].get<std::string>(), {}};
    // A missing list is allowed and a malformed one is not: {"name": "common"} gives a package
    // with no dependencies, while "dependencies": "common" gives nothing.
    if (!entry.contains("dependencies")) return package;
    if (!entry["dependencies"].is_array()) return std::nullopt;
    for (const Json& dependency : entry["dependencies"]) {
        if (!IsPackageName(dependency)) return std::nullopt;
        package.dependencies.push_back(dependency.get<std::string>());
    }
    return package;
}

std::unique_ptr<engine::Asset> Fail(const engine::AssetSource& source) {
    engine::Log::Error(std::string(source.path) + ": not a package manifest");
    return nullptr;
}

std::unique_ptr<engine::Asset> Decode(engine::AssetSource& source) {
    std::unique_ptr<Json> document = engine::JsonText::ParseLogged(source.path, source.bytes);
    if (!document) return nullptr;
    // is_object has to come first, since value() throws on other JSON types. A missing
    // formatVersion falls back to JSON null, which never equals the number, so it is refused like
    // a wrong version.
    const bool wellFormed = document->is_object() &&
                            document->value("formatVersion", Json()) == QirAssetManifest::kFormatVersion &&
                            document->contains("packages") && (*document)["packages"].is_array();
    if (!wellFormed) return Fail(source);
    std::vector<QirAssetManifest::Package> packages;
    for (const Json& entry : (*document)["packages"]) {
        std::optional<QirAssetManifest::Package> package = ReadPackage(entry);
        if (!package) return Fail(source);
        packages.push_back(std::move(*package));
    }
    return std::make_unique<QirAssetManifest>(source.path, std::move(packages));
}

}  // namespace

QirAssetManifest::QirAssetManifest(std::string_view path, std::vector<Package> packages)
    : Asset(path), m_packages(std::move(packages)) {}

std::vector<std::string> QirAssetManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const Package& package : m_packages) names.push_back(package.name);
    return names;
}

std::vector<std::string> QirAssetManifest::GetAllDependencies(std::string_view name) const {
    for (const Package& package : m_packages) {
        if (package.name == name) return package.dependencies;
    }
    return {};
}

bool QirAssetManifest::IsPackageName(std::string_view name) {
    // The slash test narrows resource paths to a single folder: "ui/props" is refused even where
    // it would do as a path.
    return !engine::ResourcePath::Problem(name) && name.find('/') == std::string_view::npos;
}

const engine::AssetKind& QirAssetManifest::Kind() {
    static const engine::AssetKind kind{"package manifest", {".json"}, &Decode};
    return kind;
}

}  // namespace framework
