#include "engine/resources/AssetPrefetch.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "engine/core/FileBytes.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceRoot.h"

namespace engine {
namespace {

// Enough to keep ahead of a boot that takes them one by one; the rest of the machine stays free.
constexpr unsigned kMaxWorkers = 4;

using Decoded = std::optional<std::unique_ptr<Asset>>;
using Key = std::tuple<const AssetKind*, const ComponentRegistry*, std::filesystem::path>;

struct Job {
    const AssetKind* kind;
    const ComponentRegistry* registry;
    std::string path;
    std::string extension;
    std::filesystem::path file;
    std::promise<Decoded> result;
};

struct Pending {
    std::mutex lock;
    std::map<Key, std::future<Decoded>> assets;
    std::vector<std::future<void>> workers;
};

Pending& Prefetched() {
    static Pending pending;
    return pending;
}

Decoded Decode(Job& job) {
    std::optional<std::string> bytes = ReadFileBytes(job.file);
    if (!bytes) return std::nullopt;
    AssetSource source{job.path, job.extension, std::move(*bytes), *job.registry, job.file};
    try {
        return job.kind->decode(source);
    } catch (...) {
        return std::nullopt;  // the usual load meets it again where it is handled
    }
}

void Work(const std::shared_ptr<std::vector<Job>>& jobs, const std::shared_ptr<std::atomic<size_t>>& next) {
    for (size_t index = (*next)++; index < jobs->size(); index = (*next)++) {
        Job& job = (*jobs)[index];
        job.result.set_value(Decode(job));
    }
}

unsigned WorkerCount(size_t jobs) {
    const unsigned spare = std::max(1u, std::thread::hardware_concurrency() - 1);
    return static_cast<unsigned>(std::min<size_t>({jobs, spare, kMaxWorkers}));
}

}  // namespace

void AssetPrefetch::Start(const ResourceRoot& root, const std::vector<Wanted>& assets,
                          const ComponentRegistry& registry) {
    auto jobs = std::make_shared<std::vector<Job>>();
    jobs->reserve(assets.size());
    Pending& pending = Prefetched();
    const std::lock_guard guard(pending.lock);
    for (const Wanted& wanted : assets) {
        const auto found = root.Find(wanted.path, wanted.kind->extensions);
        if (!found) continue;
        Key key{wanted.kind, &registry, found->file};
        if (pending.assets.contains(key)) continue;
        Job& job = jobs->emplace_back(
            Job{wanted.kind, &registry, wanted.path, std::string(found->extension), found->file, {}});
        pending.assets.emplace(std::move(key), job.result.get_future());
    }
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (unsigned worker = 0; worker < WorkerCount(jobs->size()); ++worker)
        pending.workers.push_back(std::async(std::launch::async, Work, jobs, next));
}

std::vector<AssetPrefetch::Wanted> AssetPrefetch::InFolder(const ResourceRoot& root, const AssetKind& kind,
                                                           std::string_view folder) {
    std::vector<Wanted> wanted;
    for (const std::string& name : root.List(folder, kind.extensions))
        wanted.push_back({&kind, ResourcePath::Join(folder, name)});
    return wanted;
}

std::optional<std::unique_ptr<Asset>> AssetPrefetch::Take(const AssetKind& kind, const std::filesystem::path& file,
                                                          const ComponentRegistry& registry) {
    std::future<Decoded> decoded;
    {
        Pending& pending = Prefetched();
        const std::lock_guard guard(pending.lock);
        if (pending.assets.empty()) return std::nullopt;
        const auto found = pending.assets.find(Key{&kind, &registry, file});
        if (found == pending.assets.end()) return std::nullopt;
        decoded = std::move(found->second);
        pending.assets.erase(found);
    }
    return decoded.get();
}

void AssetPrefetch::DropAll() {
    std::map<Key, std::future<Decoded>> dropped;
    std::vector<std::future<void>> workers;
    {
        Pending& pending = Prefetched();
        const std::lock_guard guard(pending.lock);
        dropped.swap(pending.assets);
        workers.swap(pending.workers);
    }
    for (std::future<void>& worker : workers) worker.wait();
}

}  // namespace engine
