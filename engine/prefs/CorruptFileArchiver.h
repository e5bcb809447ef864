#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Moves a damaged database aside as "<name>.corrupt-<local time>" so a fresh one can
// take its place while the player's data stays on disk for recovery.
class CorruptFileArchiver final {
public:
    // Moves the file with its SQLite companions (write-ahead log, shared memory index,
    // rollback journal): left behind, they would be replayed into the fresh database.
    // Answers the new path of the file. On failure sets the error and puts back
    // whatever was already moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);
};

}  // namespace engine
