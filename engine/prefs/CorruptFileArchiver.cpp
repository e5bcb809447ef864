/*
 * Renames a damaged database file and those of its companions that exist to names sharing one
 * timestamped base, so the archived set still belongs together for SQLite. The archive name is
 * chosen once, before the first rename. Each completed rename is recorded, and a later failure
 * walks that record to undo them.
 */
#include "engine/prefs/CorruptFileArchiver.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kSuffixes{"", "-wal", "-shm", "-journal"};

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Sized by a sample stamp: 15 characters plus the terminating null that sizeof counts. A
    // longer format needs a longer sample.
    std::array<char, sizeof("20240131-235959")> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// rename() replaces an existing file, so a second damaged file within the same second
// must get a name of its own instead of overwriting the first archive.
std::filesystem::path FreeArchivePath(const std::filesystem::path& file) {
    std::filesystem::path base = file;
    base += ".corrupt-";
    base += LocalTimestamp();
    std::filesystem::path candidate = base;
    // The first archive within a second carries no number; the next two end in -2 and -3.
    for (int copy = 2; Exists(candidate); ++copy) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(copy);
    }
    return candidate;
}

}  // namespace

std::filesystem::path CorruptFileArchiver::MoveAside(const std::filesystem::path& file,
                                                     std::error_code& error) {
    // Only the renames below write to error, so the caller passes in a clear one.
    const std::filesystem::path archive = FreeArchivePath(file);
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (const std::string_view suffix : kSuffixes) {
        std::filesystem::path from = WithSuffix(file, suffix);
        if (!Exists(from)) {
            continue;
        }
        std::filesystem::path to = WithSuffix(archive, suffix);
        std::filesystem::rename(from, to, error);
        if (error) {
            // Best effort: the first error is the one worth reporting.
            for (const auto& [original, archived] : moved) {
                // A separate code keeps the undo from overwriting the error of the rename that
                // failed.
                std::error_code ignored;
                std::filesystem::rename(archived, original, ignored);
            }
            return {};
        }
        moved.emplace_back(std::move(from), std::move(to));
    }
    return archive;
}

}  // namespace engine
