/*
 * Runs one asynchronous load as a routine that starts the request, reports progress once a frame,
 * then stores the asset and tells those waiting. Callbacks must be added before the routine raises
 * their event, as a late one is not called for it.
 */
#include "framework/resources/AssetLoadInfo.h"

#include "engine/resources/Asset.h"
#include "engine/resources/AssetRequest.h"

namespace framework {
namespace {

// Below this a request is still reading; the rest is finishing it.
constexpr float kReadProgress = 0.9f;
constexpr float kDone = 1.0f;

}  // namespace

AssetLoadInfo::AssetLoadInfo(std::string path, Starter start)
    : m_Path(std::move(path)), m_start(std::move(start)) {}

void AssetLoadInfo::AddOnFinish(FinishCallback callback) {
    if (callback) m_OnFinish.Subscribe(std::move(callback)).Release();
}

void AssetLoadInfo::AddOnProgress(ProgressCallback callback) {
    if (callback) m_OnProgress.Subscribe(std::move(callback)).Release();
}

void AssetLoadInfo::ReportProgress(float progress) {
    m_LoadProgress = progress;
    m_OnProgress.Raise(progress);
}

void AssetLoadInfo::Finish() {
    m_OnFinish.Raise(m_Asset);
}

engine::Routine AssetLoadInfo::Run(std::shared_ptr<AssetLoadInfo> self) {
    // An asset kept from an earlier run is delivered at once, with no new request and no progress
    // report.
    if (self->m_Asset) {
        self->Finish();
        co_return;
    }
    const std::shared_ptr<engine::AssetRequest> request = self->m_start(self->m_Path);
    self->m_LoadProgress = 0.0f;
    self->m_IsAbort = false;
    while (!self->m_IsAbort && request->progress() < kReadProgress) {
        self->ReportProgress(request->progress());
        co_yield engine::Wait::NextFrame();
    }
    // The loop above ends on an abort as well as on progress, so the two are told apart here.
    if (self->m_IsAbort) co_return;
    while (!request->isDone()) {
        self->ReportProgress(request->progress());
        co_yield engine::Wait::NextFrame();
        if (self->m_IsAbort) co_return;
    }
    self->m_Asset = request->untypedAsset();
    // Listeners see 1 before the finish event: if the last report was 0.9, one more follows, but a
    // reported 1 is not repeated.
    if (self->m_LoadProgress < kDone) self->ReportProgress(kDone);
    self->Finish();
}

}  // namespace framework
