/*
 * Maps resource paths to files under one folder, which the constructor resolves once to its
 * canonical form. Find and List pass a path through ResourcePath::Problem, look for it on disk,
 * and then let LeadsOut compare its real location with the root. Refusals are logged, while a file
 * or listed folder that is merely absent gives an empty result without a log line.
 */
#include "engine/resources/ResourceRoot.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Refuse(std::string_view path, std::string_view reason) {
    Log::Error("Resources: refused path '" + ResourcePath::Printable(path) + "': " + std::string(reason));
}

fs::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return fs::current_path();
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

// The error_code overload does not throw; a candidate that cannot be queried counts as no file.
bool IsFile(const fs::path& candidate) {
    std::error_code error;
    return fs::is_regular_file(candidate, error);
}

}  // namespace

ResourceRoot::ResourceRoot(const ResourceRootDef& def) {
    const fs::path wanted = def.folder.empty() ? DefaultFolder() : fs::path(def.folder);
    std::error_code error;
    // Canonical form resolves links, which IsInside depends on: it compares this folder with
    // canonical file paths part by part.
    fs::path canonical = fs::canonical(wanted, error);
    if (error || !fs::is_directory(canonical, error)) {
        Log::Error("Resources: no resource folder at '" + wanted.string() + "'");
        return;
    }
    m_folder = std::move(canonical);
}

fs::path ResourceRoot::DefaultFolder() {
    return DefaultFolderFor(ExecutableFolder());
}

fs::path ResourceRoot::DefaultFolderFor(const fs::path& executableFolder) {
    const fs::path buildTree = (executableFolder / ".." / "assets" / "Resources").lexically_normal();
    const fs::path installed = (executableFolder / HV_INSTALLED_RESOURCES_FROM_BINARY).lexically_normal();
    std::error_code error;
    // The build tree wins when both exist. It is also the answer when neither does, so the
    // constructor's error then names that folder.
    if (fs::is_directory(buildTree, error) || !fs::is_directory(installed, error)) return buildTree;
    return installed;
}

fs::path ResourceRoot::streamingAssetsFolder() const {
    return exists() ? m_folder.parent_path() / "StreamingAssets" : fs::path();
}

bool ResourceRoot::IsInside(const fs::path& file) const {
    // Compares whole path parts, not characters, so "/g/Res" does not contain "/g/Resources/a".
    // The root itself does not count as inside, since a part must remain after it.
    auto [rootEnd, fileAt] = std::mismatch(m_folder.begin(), m_folder.end(), file.begin(), file.end());
    return rootEnd == m_folder.end() && fileAt != file.end();
}

bool ResourceRoot::LeadsOut(const fs::path& candidate, std::string_view shownPath) const {
    std::error_code error;
    const fs::path real = fs::canonical(candidate, error);
    // A path that cannot be resolved is treated as leading out.
    if (!error && IsInside(real)) return false;
    Refuse(shownPath, "it leads out of the resource root");
    return true;
}

std::optional<ResourceRoot::FoundFile> ResourceRoot::Find(
    std::string_view path, std::span<const std::string_view> extensions) const {
    if (auto problem = ResourcePath::Problem(path)) {
        Refuse(path, *problem);
        return std::nullopt;
    }
    if (!exists()) return std::nullopt;
    // The order of `extensions` is the priority: the first one with a file decides. If that file
    // leads out, the search ends there instead of trying the next.
    for (const std::string_view extension : extensions) {
        // Appended as text so that dots in the name survive: "door.v2" with ".json" becomes
        // "door.v2.json".
        fs::path candidate = m_folder / (std::string(path) + std::string(extension));
        if (!IsFile(candidate)) continue;
        if (LeadsOut(candidate, path)) return std::nullopt;
        return FoundFile{std::move(candidate), extension};
    }
    return std::nullopt;
}

std::vector<std::string> ResourceRoot::List(std::string_view folder,
                                            std::span<const std::string_view> extensions) const {
    if (!folder.empty()) {
        if (auto problem = ResourcePath::Problem(folder)) {
            Refuse(folder, *problem);
            return {};
        }
    }
    if (!exists()) return {};
    const fs::path directory = folder.empty() ? m_folder : m_folder / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(directory, error)) return {};
    // Skipped for the root, which IsInside does not count as inside and which would therefore be
    // refused.
    if (!folder.empty() && LeadsOut(directory, folder)) return {};
    std::vector<std::string> names;
    // The throwing increment would let one unreadable entry end the run.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        const std::string extension = file.extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
        std::string name = file.stem().string();
        // Names that Find would refuse are not listed.
        if (IsFile(file) && !ResourcePath::Problem(name)) names.push_back(std::move(name));
    }
    // "door.json" and "door.png" both yield "door"; sorting first puts such repeats side by side,
    // as std::unique needs.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
