/*
 * Makes a temporary folder and limits it in one of two ways: a size-capped tmpfs mounted over it
 * for root, or permission bits for other users. The constructor settles which one applies, and
 * m_mounted steers the later calls. m_mountProblem keeps the reason when there is no mount, and
 * the skip messages are built from it.
 */
#include "support/LimitedFolder.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace engine::test {
namespace {

constexpr const char* kFillerName = ".filler";
constexpr mode_t kReadOnlyMode = 0555;
constexpr mode_t kWritableMode = 0755;
constexpr std::size_t kFillChunk = 4096;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hv-limited-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return {};
    return std::filesystem::path(buffer.data());
}

}  // namespace

LimitedFolder::LimitedFolder(std::size_t capacityBytes) : m_path(MakeTemporaryFolder()) {
    if (geteuid() != 0) {
        m_mountProblem = "only root can mount a small file system here";
        return;
    }
    const std::string options = "size=" + std::to_string(capacityBytes) + ",mode=0755";
    if (mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0) {
        m_mounted = true;
    } else {
        m_mountProblem = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
    }
}

LimitedFolder::~LimitedFolder() {
    // Unmounts first, because a mount point cannot be removed. MNT_DETACH works even while files
    // inside are still open.
    if (m_mounted) umount2(m_path.c_str(), MNT_DETACH);
    // Entries cannot be deleted from a directory without write permission, so it is given back
    // before remove_all.
    if (!m_readOnly.empty()) chmod(m_readOnly.c_str(), kWritableMode);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string LimitedFolder::MakeReadOnly(const std::filesystem::path& inside) {
    if (m_mounted) {
        if (mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) return {};
        return std::string("remounting read-only failed: ") + std::strerror(errno);
    }
    // Root gets here only after a failed mount, so m_mountProblem already holds its reason.
    if (geteuid() == 0) return m_mountProblem + ", and root writes through any permission";
    // Recorded before the chmod so the destructor knows which folder to restore.
    m_readOnly = inside.empty() ? m_path : inside;
    if (chmod(m_readOnly.c_str(), kReadOnlyMode) == 0) return {};
    return std::string("chmod failed: ") + std::strerror(errno);
}

std::string LimitedFolder::WhyNoFixedRoom() const { return m_mounted ? std::string() : m_mountProblem; }

void LimitedFolder::FillUp() {
    std::FILE* filler = std::fopen(File(kFillerName).c_str(), "ab");
    if (!filler) return;
    const std::vector<char> chunk(kFillChunk, 'x');
    // Byte by byte at the end, so not even a small page fits.
    while (std::fwrite(chunk.data(), 1, chunk.size(), filler) == chunk.size() && std::fflush(filler) == 0) {
    }
    // The failed chunk left the stream's error flag set.
    std::clearerr(filler);
    while (std::fwrite(chunk.data(), 1, 1, filler) == 1 && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

void LimitedFolder::Free() {
    std::error_code ignored;
    std::filesystem::remove(File(kFillerName), ignored);
}

}  // namespace engine::test
