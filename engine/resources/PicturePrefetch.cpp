/*
 * Decodes pictures on threads started with std::async and keeps their futures in one process-wide
 * map, keyed by path, until somebody collects them. Start fills the map, Take moves one future out
 * and waits for it, and DropAll empties it. One mutex guards the map, and the waiting happens
 * after it is released.
 */
#include "engine/resources/PicturePrefetch.h"

#include <future>
#include <map>
#include <mutex>

#include "engine/core/FileBytes.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

struct Pending {
    std::mutex lock;
    std::map<std::filesystem::path, std::future<std::optional<PixelImage>>> pictures;
};

Pending& Prefetched() {
    static Pending pending;
    return pending;
}

std::optional<PixelImage> ReadPicture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFileBytes(file);
    return bytes ? Texture::DecodePixels(*bytes) : std::nullopt;
}

}  // namespace

void PicturePrefetch::Start(const std::vector<std::filesystem::path>& files) {
    Pending& pending = Prefetched();
    const std::lock_guard guard(pending.lock);
    for (const std::filesystem::path& file : files) {
        // Tested before std::async runs: a duplicate would otherwise start a second decode, and
        // its rejected future would block in its destructor with the lock held.
        if (!pending.pictures.contains(file))
            pending.pictures.emplace(file, std::async(std::launch::async, ReadPicture, file));
    }
}

std::optional<PixelImage> PicturePrefetch::Take(const std::filesystem::path& file) {
    std::future<std::optional<PixelImage>> picture;
    {
        Pending& pending = Prefetched();
        const std::lock_guard guard(pending.lock);
        const auto found = pending.pictures.find(file);
        if (found == pending.pictures.end())
            return std::nullopt;
        picture = std::move(found->second);
        pending.pictures.erase(found);
    }
    return picture.get();
}

void PicturePrefetch::DropAll() {
    // Declared outside the locked block because std::async futures wait in their destructors,
    // which here run after the unlock.
    std::map<std::filesystem::path, std::future<std::optional<PixelImage>>> dropped;
    {
        Pending& pending = Prefetched();
        const std::lock_guard guard(pending.lock);
        dropped.swap(pending.pictures);
    }
}

}  // namespace engine
