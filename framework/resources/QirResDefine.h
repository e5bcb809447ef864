#pragma once

#include <string>
#include <string_view>

namespace engine {
class ResourceRoot;
}

namespace framework {

// Where the framework's resource files live.
class QirResDefine final {
public:
    QirResDefine() = delete;

    // The path-to-package map, a text asset in the built-in resources.
    static constexpr std::string_view Path_ConfigFile_InResources = "Config/build_info_temp";

    // The streaming-assets folder beside the resource root, with a trailing "/".
    static std::string StreamingAssetsPath(const engine::ResourceRoot& root);
    // StreamingAssetsPath followed by "AssetBundles/".
    static std::string AssetBundleDataPath(const engine::ResourceRoot& root);
    // The name of the last folder of AssetBundleDataPath: the package holding the manifest.
    static constexpr std::string_view ManifestBundleName = "AssetBundles";
    static std::string MakeStreamingAssetsPathForWWW(std::string_view path);
};

}  // namespace framework
