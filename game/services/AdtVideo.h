#pragma once

#include <atomic>
#include <optional>

#include "framework/core/SceneSingleton.h"
#include "game/services/AdUnitLoader.h"
#include "game/services/IVideoImp.h"

namespace hushvale {

// The rewarded unit: loads as soon as it is made and again after every show. It finishes
// with true only when the service granted the reward before the advertisement closed.
class AdtVideo final : public framework::SceneSingleton<AdtVideo>, public IVideoImp {
public:
    bool IsReady() override;
    void ShowVideo() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override { m_callback = callback; }
    const AdUnitLoader& Loader() const { return *m_loader; }

protected:
    void OnInit() override;

private:
    void OnDisplayFailed();
    void OnHidden();
    void Finish(bool success);

    std::optional<AdUnitLoader> m_loader;
    ISDKMediatonCallBack* m_callback = nullptr;
    std::atomic<bool> m_EarnedReward = false;
};

}  // namespace hushvale
