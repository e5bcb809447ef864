#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Asset;
class AssetRequest;
}  // namespace engine

namespace framework {

// One asynchronous load of QirResMgr: the engine request it waits on, its progress,
// and everyone waiting for it.
class AssetLoadInfo final {
public:
    using Starter = std::function<std::shared_ptr<engine::AssetRequest>(std::string_view path)>;
    using FinishCallback = std::function<void(const std::shared_ptr<engine::Asset>&)>;
    using ProgressCallback = std::function<void(float)>;

    AssetLoadInfo(std::string path, Starter start);

    void AddOnFinish(FinishCallback callback);
    void AddOnProgress(ProgressCallback callback);
    // The routine ends at its next step without calling anyone.
    void Abort() { m_IsAbort = true; }

    float progress() const { return m_LoadProgress; }
    // Run on the QirResMgr; `self` keeps the info alive while it runs.
    static engine::Routine Run(std::shared_ptr<AssetLoadInfo> self);

private:
    void ReportProgress(float progress);
    void Finish();

    std::string m_Path;
    Starter m_start;
    std::shared_ptr<engine::Asset> m_Asset;
    float m_LoadProgress = 0.0f;
    bool m_IsAbort = false;
    engine::Event<const std::shared_ptr<engine::Asset>&> m_OnFinish;
    engine::Event<float> m_OnProgress;
};

}  // namespace framework
