/*
 * Keeps one decoded template per registry and file in a process-wide map and hands out fresh
 * copies of its nodes. The switch is atomic and checked before the lock, so a load with the memo
 * off never waits on the mutex.
 */
#include "engine/resources/TemplateMemo.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "engine/resources/Template.h"

namespace engine {
namespace {

using Key = std::pair<const ComponentRegistry*, std::filesystem::path>;

struct Memo {
    std::atomic<bool> on = false;
    std::mutex lock;
    // The registry is part of the key because the same file can decode differently against other
    // components.
    std::map<Key, std::shared_ptr<const Template>> templates;
};

Memo& TheMemo() {
    static Memo memo;
    return memo;
}

}  // namespace

void TemplateMemo::SwitchOn() {
    TheMemo().on = true;
}

bool TemplateMemo::IsOn() {
    return TheMemo().on;
}

std::unique_ptr<Template> TemplateMemo::Copy(const std::filesystem::path& file, const ComponentRegistry& registry,
                                             std::string_view path) {
    Memo& memo = TheMemo();
    if (!memo.on) return nullptr;
    std::shared_ptr<const Template> kept;
    {
        const std::lock_guard guard(memo.lock);
        const auto found = memo.templates.find(Key{&registry, file});
        if (found == memo.templates.end()) return nullptr;
        // Sharing ownership keeps the template alive through a Reset or replacement, so its nodes
        // can be copied after the lock is released.
        kept = found->second;
    }
    return std::make_unique<Template>(path, kept->nodes());
}

void TemplateMemo::Remember(const std::filesystem::path& file, const ComponentRegistry& registry,
                            const Template& decoded) {
    Memo& memo = TheMemo();
    if (!memo.on) return;
    // The copy is made before locking, which keeps the locked part short.
    auto kept = std::make_shared<const Template>(decoded.path(), decoded.nodes());
    const std::lock_guard guard(memo.lock);
    memo.templates.insert_or_assign(Key{&registry, file}, std::move(kept));
}

void TemplateMemo::Reset() {
    Memo& memo = TheMemo();
    memo.on = false;
    const std::lock_guard guard(memo.lock);
    memo.templates.clear();
}

}  // namespace engine
