/*
 * Starts one load per path and keeps a table of which have finished and how far each has come.
 * Load callbacks update the table, while a routine polls the finished flag each frame and makes
 * the closing calls. The callbacks and the routine share ownership of the loader, so it lives
 * until they are gone.
 */
#include "framework/resources/MultiAssetLoader.h"

#include "framework/resources/QirResMgr.h"

namespace framework {
namespace {

constexpr float kDone = 1.0f;

}  // namespace

MultiAssetLoader::MultiAssetLoader(QirResMgr& mono, std::vector<std::string> paths)
    : m_Mono(&mono), m_Paths(std::move(paths)) {}

void MultiAssetLoader::Reset() {
    m_TotalProgress = 0.0f;
    m_IsAllFinish = false;
    m_FinishedDic.clear();
    // All entries exist before any load starts, so an early finish cannot pass for the whole
    // batch. A repeated path shares one entry: a, a, b gives two.
    for (const std::string& path : m_Paths) m_FinishedDic[path] = AssetLoadingInfo{path};
}

void MultiAssetLoader::Start(OneFinished onOneFinish, std::function<void()> onAllFinish,
                             std::function<void(float)> onTotalProgress) {
    // Must come before the loads, since a cached asset can call back from within LoadAsync and its
    // result would be wiped.
    Reset();
    m_onTotalProgress = std::move(onTotalProgress);
    // Throws std::bad_weak_ptr unless a shared_ptr already owns this loader.
    std::shared_ptr<MultiAssetLoader> self = shared_from_this();
    for (const std::string& path : m_Paths) {
        m_Mono->LoadAsync<engine::Asset>(
            path,
            [self, path, onOneFinish](std::shared_ptr<engine::Asset> asset) {
                // The asset is handed on before it is recorded, so onAllFinish cannot overtake the
                // last path's own callback.
                if (onOneFinish) onOneFinish(path, asset);
                self->RecordFinished(path);
            },
            [self, path](float progress) { self->RecordProgress(path, progress); });
    }
    m_Mono->StartRoutine(WaitForAll(self, std::move(onAllFinish)));
}

void MultiAssetLoader::RecordFinished(const std::string& path) {
    m_FinishedDic[path].isFinished = true;
    for (const auto& [each, info] : m_FinishedDic) {
        if (!info.isFinished) return;
    }
    m_IsAllFinish = true;
}

void MultiAssetLoader::RecordProgress(const std::string& path, float progress) {
    m_FinishedDic[path].progress = progress;
    float sum = 0.0f;
    for (const auto& [each, info] : m_FinishedDic) sum += info.progress;
    // With three paths at 1, 0.5 and 0 the total is 0.5.
    m_TotalProgress = sum / static_cast<float>(m_FinishedDic.size());
    if (m_onTotalProgress) m_onTotalProgress(m_TotalProgress);
}

engine::Routine MultiAssetLoader::WaitForAll(std::shared_ptr<MultiAssetLoader> self,
                                             std::function<void()> onAllFinish) {
    while (!self->m_IsAllFinish) co_yield engine::Wait::NextFrame();
    // Finished loads need not have reported full progress, so a closing 1 is sent before
    // onAllFinish when the total is short of it.
    if (self->m_TotalProgress < kDone) {
        self->m_TotalProgress = kDone;
        if (self->m_onTotalProgress) self->m_onTotalProgress(kDone);
    }
    if (onAllFinish) onAllFinish();
}

}  // namespace framework
