/*
 * Holds an exclusive flock through an open descriptor: while the descriptor stays open the lock is
 * held, and -1 means nothing is held. A move hands the descriptor over and leaves -1 behind, so
 * one object closes it.
 */
#include "engine/prefs/InstanceLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr int kLockFileMode = 0600;

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

#if defined(_WIN32)
InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path&, std::string&) { return Result::Acquired; }
void InstanceLock::Release() {}
#else
InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& file, std::string& detail) {
    // An old lock must go first: flock treats a second open of the same file as a rival even
    // within one process, so acquiring again would answer HeldElsewhere.
    Release();
    // A lock file left by an earlier run is reused: only the lock on it counts.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    // flock needs no write access, so a lock file that may only be read still serves.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        detail = file.string() + ": " + std::generic_category().message(errno);
        return Result::Unavailable;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may overwrite errno.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) return Result::HeldElsewhere;
        detail = file.string() + ": " + std::generic_category().message(error);
        return Result::Unavailable;
    }
    m_descriptor = descriptor;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (m_descriptor < 0) return;
    close(m_descriptor);  // closing drops the lock
    m_descriptor = -1;
}
#endif

}  // namespace engine
