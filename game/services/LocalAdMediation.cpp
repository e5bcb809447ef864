/*
 * Plays the part of an ad service inside the process. Each format has a Unit with its listener and
 * a loaded flag, and both formats share one card window. Load sets the flag, Show spends it and
 * starts the card, and the card's callbacks report back to the listener. The listener has to be
 * set before Load, which reports its result inside the call.
 */
#include "game/services/LocalAdMediation.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/services/AdSettings.h"
#include "game/services/Panel_SimulatedAd.h"

namespace hushvale {
namespace {

Panel_SimulatedAd* ShownCard() {
    framework::UIManager* ui = framework::UIManager::InstanceNotAutoCreate();
    Panel_SimulatedAd* card = ui ? ui->GetWindow<Panel_SimulatedAd>() : nullptr;
    return card && card->IsShown() ? card : nullptr;
}

Panel_SimulatedAd* OpenCard() {
    framework::UIManager* ui = framework::UIManager::InstanceNotAutoCreate();
    if (!ui || ShownCard()) return nullptr;
    Panel_SimulatedAd::EnsureRegistered();
    Panel_SimulatedAd* card = ui->ShowWindow<Panel_SimulatedAd>(false);
    return card && card->IsShown() ? card : nullptr;
}

void Call(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

LocalAdMediation::LocalAdMediation() : m_units(std::make_shared<std::array<Unit, kFormats>>()) {}
LocalAdMediation::~LocalAdMediation() = default;

void LocalAdMediation::Initialize(std::string_view, std::function<void()> onInitialized) {
    GameSaveController* save = GameSaveController::InstanceNotAutoCreate();
    // The setting can only turn no fill on; any value but 1 leaves an earlier SetNoFill(true) in
    // force.
    if (save && save->Store().GetInt(AdSettings::kNoFillKey, 0) == 1) SetNoFill(true);
    if (onInitialized) onInitialized();
}

void LocalAdMediation::SetListener(AdFormat format, std::string_view, AdUnitListener listener) {
    UnitOf(format).listener = std::move(listener);
}

void LocalAdMediation::Load(AdFormat format, std::string_view) {
    Unit& unit = UnitOf(format);
    if (s_noFill) {
        // Clears what an earlier load left, so the unit needs a new successful load once no fill
        // ends.
        unit.loaded = false;
        if (unit.listener.onLoadFailed) unit.listener.onLoadFailed(kNoFillError);
        return;
    }
    unit.loaded = true;
    Call(unit.listener.onLoaded);
}

bool LocalAdMediation::IsReady(AdFormat format, std::string_view) {
    // A card on screen makes both formats unready, since they share the window.
    return UnitOf(format).loaded && !s_noFill && !ShownCard();
}

void LocalAdMediation::Show(AdFormat format, std::string_view unitId) {
    Unit& unit = UnitOf(format);
    Panel_SimulatedAd* card = IsReady(format, unitId) ? OpenCard() : nullptr;
    if (!card) {
        engine::Log::Warning("no advertisement could be shown");
        Call(unit.listener.onDisplayFailed);
        return;
    }
    // One load pays for one show; the flag stays set when no card opened.
    unit.loaded = false;
    const std::weak_ptr<std::array<Unit, kFormats>> units = m_units;
    const auto index = static_cast<size_t>(format);
    const auto report = [units, index](std::function<void()> AdUnitListener::*handler) {
        // The listener is looked up when the card reports, not when Show runs, so a listener set
        // in between is the one called.
        return [units, index, handler] {
            if (const auto alive = units.lock()) Call((*alive)[index].listener.*handler);
        };
    };
    // The reward handler is passed for both formats, but the card calls it only when the first
    // argument is true.
    card->Play(format == AdFormat::Rewarded, report(&AdUnitListener::onRewardReceived),
               report(&AdUnitListener::onHidden));
    Call(unit.listener.onDisplayed);
}

}  // namespace hushvale
