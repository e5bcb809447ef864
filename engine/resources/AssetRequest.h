#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;

// An asynchronous load in flight. It finishes on a later frame than the one that
// asked, never inside the call; a routine waits for it with
// `Wait loaded = Wait::Until([request] { return request->isDone(); }); co_yield std::move(loaded);`
// (name the wait first: g++ 12 frees a lambda built inside a co_yield expression twice).
class AssetRequest {
public:
    explicit AssetRequest(std::string_view path) : m_path(path) {}
    virtual ~AssetRequest() = default;
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;

    const std::string& path() const { return m_path; }
    bool isDone() const { return m_done; }
    // 0 while waiting, 1 once done.
    float progress() const { return m_done ? 1.0f : 0.0f; }
    // Null until done, and after a failed load.
    const std::shared_ptr<Asset>& untypedAsset() const { return m_asset; }

private:
    friend class Resources;
    void Finish(std::shared_ptr<Asset> asset) {
        m_asset = std::move(asset);
        m_done = true;
    }

    std::string m_path;
    std::shared_ptr<Asset> m_asset;
    bool m_done = false;
};

}  // namespace engine
