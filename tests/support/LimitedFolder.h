#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::test {

// A folder whose writes a test can take away or run out of room for, as a player's disk
// might. Root ignores file permissions, so as root it is a small tmpfs mounted for the
// test (remounted read-only to forbid writes); otherwise a temporary folder that chmod
// makes read-only. A full disk needs the mount. Each ability answers why not when the
// machine cannot give it, for the test's skip message.
class LimitedFolder final {
public:
    explicit LimitedFolder(std::size_t capacityBytes = kDefaultCapacity);
    ~LimitedFolder();
    LimitedFolder(const LimitedFolder&) = delete;
    LimitedFolder& operator=(const LimitedFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path File(const std::string& name) const { return m_path / name; }

    // Empty when the folder (a folder inside, for chmod) is now read-only, else why it cannot be.
    std::string MakeReadOnly(const std::filesystem::path& inside = {});
    // Empty when the folder has a fixed small room (FillUp and Free work), else why not.
    std::string WhyNoFixedRoom() const;
    // Fills the room to the last byte with a filler file; Free removes it.
    void FillUp();
    void Free();

    static constexpr std::size_t kDefaultCapacity = 256 * 1024;

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
    std::filesystem::path m_readOnly;
    std::string m_mountProblem;
};

}  // namespace engine::test
