#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
class ComponentRegistry;
class ResourceRoot;
struct AssetKind;

// Assets read and decoded ahead on worker threads, for the Resources that loads them later:
// the decoding then overlaps what the process does meanwhile (opening the window). Process-wide;
// each asset is handed out once. Template decoders read the component registry, so start a
// prefetch of templates only once every component type they name is registered.
class AssetPrefetch final {
public:
    struct Wanted {
        const AssetKind* kind;
        std::string path;  // a resource path, as Resources::Load takes it
    };

    // Starts decoding, in the order given, what the root has of each; an asset already
    // started is left alone.
    static void Start(const ResourceRoot& root, const std::vector<Wanted>& assets, const ComponentRegistry& registry);
    // Every asset of the kind directly in the folder, as Resources::LoadAll finds them.
    static std::vector<Wanted> InFolder(const ResourceRoot& root, const AssetKind& kind, std::string_view folder);
    // What the prefetch made of `file` as `kind` against `registry`, waiting for it: nullopt when
    // none was started (or it was taken, or the file could not be read: the caller then loads it
    // the usual way, which reports why); a null asset when the bytes did not decode (the decoder
    // has said why).
    static std::optional<std::unique_ptr<Asset>> Take(const AssetKind& kind, const std::filesystem::path& file,
                                                      const ComponentRegistry& registry);
    // Waits for the workers and lets go of whatever was not taken.
    static void DropAll();
};

}  // namespace engine
