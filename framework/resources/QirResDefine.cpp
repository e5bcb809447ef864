/*
 * Builds folder paths and file URLs by plain concatenation; folders end in "/" so that a name can
 * follow directly.
 */
#include "framework/resources/QirResDefine.h"

#include "engine/resources/ResourceRoot.h"

namespace framework {

std::string QirResDefine::StreamingAssetsPath(const engine::ResourceRoot& root) {
    return root.streamingAssetsFolder().string() + "/";
}

std::string QirResDefine::AssetBundleDataPath(const engine::ResourceRoot& root) {
    return StreamingAssetsPath(root) + std::string(ManifestBundleName) + "/";
}

std::string QirResDefine::MakeStreamingAssetsPathForWWW(std::string_view path) {
    return "file://" + std::string(path);
}

}  // namespace framework
