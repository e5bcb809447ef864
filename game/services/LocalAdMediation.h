#pragma once

#include <array>
#include <memory>

#include "game/services/IAdMediationService.h"

namespace hushvale {

// The ad service of a platform that has none: no network and no connection. It starts at
// once, "loads" by having an advertisement ready, and shows it as the simulated card
// (Panel_SimulatedAd), reporting displayed, reward and hidden as a real service would. With
// no fill every load fails with "NO_FILL" and nothing is ready, so every screen's
// no-video path can be reached.
class LocalAdMediation final : public IAdMediationService {
public:
    static constexpr const char* kNoFillError = "NO_FILL";

    LocalAdMediation();
    ~LocalAdMediation() override;

    // Process-wide, like a network without advertisements: tests, and the "AdsNoFill" setting.
    static void SetNoFill(bool noFill) { s_noFill = noFill; }
    static bool IsNoFill() { return s_noFill; }

    void Initialize(std::string_view appKey, std::function<void()> onInitialized) override;
    void SetListener(AdFormat format, std::string_view unitId, AdUnitListener listener) override;
    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format, std::string_view unitId) override;
    void Show(AdFormat format, std::string_view unitId) override;

private:
    struct Unit {
        AdUnitListener listener;
        bool loaded = false;
    };
    static constexpr size_t kFormats = 2;

    Unit& UnitOf(AdFormat format) { return (*m_units)[static_cast<size_t>(format)]; }

    static inline bool s_noFill = false;
    // Shared with the card's callbacks, which may outlive the service at the end of a run.
    std::shared_ptr<std::array<Unit, kFormats>> m_units;
};

}  // namespace hushvale
