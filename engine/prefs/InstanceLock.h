#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One holder per lock file among all processes: an advisory lock on the open file,
// held until the holder is destroyed or its process ends, however it ends (the system
// drops the lock of a killed process). POSIX only; elsewhere every acquire succeeds.
class InstanceLock final {
public:
    enum class Result {
        Acquired,
        // Another process holds it.
        HeldElsewhere,
        // The lock file cannot be made or opened (a folder that may not be written);
        // nothing is locked.
        Unavailable,
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Never waits. `detail` says what failed when the answer is Unavailable.
    Result Acquire(const std::filesystem::path& file, std::string& detail);
    bool IsHeld() const { return m_descriptor >= 0; }

private:
    void Release();

    int m_descriptor = -1;
};

}  // namespace engine
