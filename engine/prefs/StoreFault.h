#pragma once

namespace engine {

// Why a preference store cannot keep what is written to it, in terms a player can act on.
enum class StoreFault {
    None,
    // The folder or the file may not be written (permissions, a read-only medium).
    ReadOnly,
    // The disk has no room left; the next write after room comes back is kept.
    Full,
    // Another program holds the file.
    Locked,
    // Anything else: the file cannot be opened or the disk fails.
    Unavailable,
};

}  // namespace engine
