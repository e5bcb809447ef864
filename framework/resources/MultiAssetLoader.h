#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {
class Asset;
}

namespace framework {

class QirResMgr;

// One batch of asynchronous loads: each path's asset is handed on as it arrives,
// the total progress is the mean of the paths' progress, and onAllFinish runs once
// every path has finished (within the start when all were cached).
class MultiAssetLoader final : public std::enable_shared_from_this<MultiAssetLoader> {
public:
    struct AssetLoadingInfo {
        std::string path;
        bool isFinished = false;
        float progress = 0.0f;
    };
    using OneFinished = std::function<void(const std::string& path, const std::shared_ptr<engine::Asset>&)>;

    MultiAssetLoader(QirResMgr& mono, std::vector<std::string> paths);

    void Start(OneFinished onOneFinish, std::function<void()> onAllFinish,
               std::function<void(float)> onTotalProgress);

    bool isAllFinish() const { return m_IsAllFinish; }
    float totalProgress() const { return m_TotalProgress; }

private:
    void Reset();
    void RecordFinished(const std::string& path);
    void RecordProgress(const std::string& path, float progress);
    static engine::Routine WaitForAll(std::shared_ptr<MultiAssetLoader> self,
                                      std::function<void()> onAllFinish);

    QirResMgr* m_Mono;
    std::vector<std::string> m_Paths;
    std::map<std::string, AssetLoadingInfo> m_FinishedDic;
    bool m_IsAllFinish = false;
    float m_TotalProgress = 0.0f;
    std::function<void(float)> m_onTotalProgress;
};

}  // namespace framework
