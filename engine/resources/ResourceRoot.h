#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ResourceRootDef {
    // Empty: the default folder found from the executable's folder (DefaultFolderFor).
    std::string folder;
};

// The folder resources are read from, and the only one: every file it hands out
// lies inside it after symlinks are followed.
class ResourceRoot final {
public:
    struct FoundFile {
        std::filesystem::path file;
        std::string_view extension;  // the one of the candidates that matched
    };

    explicit ResourceRoot(const ResourceRootDef& def = {});

    // Canonical; empty when the folder does not exist.
    const std::filesystem::path& folder() const { return m_folder; }
    bool exists() const { return !m_folder.empty(); }
    // "StreamingAssets" beside the root folder, where asset packages are shipped.
    std::filesystem::path streamingAssetsFolder() const;

    // The first "<path><extension>" that is a file, trying the extensions in order.
    // A refused path or a file that leads out of the root gives nothing and a log line;
    // a missing file gives nothing quietly.
    std::optional<FoundFile> Find(std::string_view path, std::span<const std::string_view> extensions) const;
    // The names (without extension) of the files directly in `folder` that carry one of
    // the extensions, sorted, each once. An empty folder means the root itself.
    std::vector<std::string> List(std::string_view folder,
                                  std::span<const std::string_view> extensions) const;

    static std::filesystem::path DefaultFolder();
    // "assets/Resources" beside the executable's folder in a build tree (<build>/bin,
    // <build>/assets/Resources); otherwise the installed folder, which the build places
    // relative to the executable's (<prefix>/bin, <prefix>/share/<game>/Resources), so an
    // installed tree works from any prefix it was installed or moved to.
    static std::filesystem::path DefaultFolderFor(const std::filesystem::path& executableFolder);

private:
    bool IsInside(const std::filesystem::path& file) const;
    bool LeadsOut(const std::filesystem::path& candidate, std::string_view shownPath) const;

    std::filesystem::path m_folder;
};

}  // namespace engine
