/*
 * Runs the grave drops of a match: a routine counts seconds against the sorted trigger times,
 * draws buffs by the odds of the row that is due and places them as a grave at a random point of
 * the level. OnInit fills triggerTimes, which both the schedule and the reward path read. Each
 * grave gets its own expiry routine, and runtime_GhostGraveObjs is the list that expiry, Graves
 * and Clear share.
 */
#include "game/ghosts/GhostPropController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/ghosts/GhostGraveObj.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GameUtil.h"
#include "game/popups/TipController.h"
#include "game/world/LevelInfo.h"
#include "game/data/TextSlots.h"

namespace hushvale {
namespace {

constexpr float kPercent = 100.0f;
// The two ends of the kind draw in TryGenerateGhostProp, which casts any integer between them to a
// kind, so it relies on the enum having no gaps there.
constexpr int kFirstBuffType = static_cast<int>(GhostBufferType::加攻击);
constexpr int kLastBuffType = static_cast<int>(GhostBufferType::加攻速);
constexpr std::string_view kDropTipKey = "{0} drops a lot of equipment and disappears after 20 seconds, please hurry up! !";

// The direction of a grave point by its index in the level's list.
std::string_view DirectionKey(int posIndex) {
    switch (posIndex) {
        case 0: return "North";
        case 1: return "South";
        case 2: return "West";
        default: return "East";
    }
}

std::string DropTip(int posIndex) {
    return TextSlots::Fill(LocalizationMgr::GetString(kDropTipKey), LocalizationMgr::GetString(DirectionKey(posIndex)));
}

}  // namespace

// Rolls against running sums. Chances of 0, 0, 0.3, 0.4 and 0.3 give sums 0, 0, 30, 70 and 100; a
// roll of 45 first fits under 70, at index 3, so the level is 4. A chance of 0 repeats the sum
// before it and can't be picked. The roll ends at the sum itself, so the chances need not add up
// to 1.
int GhostPropController::processOddsHit(const std::vector<float>& chances, engine::Random& random) {
    std::vector<int> oddsMax;
    int sum = 0;
    for (const float chance : chances) {
        sum += static_cast<int>(std::trunc(chance * kPercent));
        oddsMax.push_back(sum);
    }
    if (sum > 0) {
        const int r = random.Range(1, sum + 1);
        for (size_t i = 0; i < oddsMax.size(); ++i)
            if (oddsMax[i] >= r) return static_cast<int>(i) + 1;
    }
    engine::Log::Error("processOddsHit 没有命中区间");
    return 1;
}

void GhostPropController::OnInit() {
    GameResponse::OnAfterStartGame.Subscribe(*this, [this] { OnAfterStartGame(); });
    triggerTimes.clear();
    if (const ConfigController* config = ConfigController::Instance()) {
        for (const auto& [second, row] : config->GetAllGhostBufferOddsConfig()) triggerTimes.push_back(second);
    }
    // The drop routine walks this list by index and looks only at the next entry, so the order
    // must be ascending.
    std::sort(triggerTimes.begin(), triggerTimes.end());
}

void GhostPropController::OnAfterStartGame() {
    const GameMain* main = GameMain::Instance();
    if (!main || !main->IsGhostMode() || main->mLevelType == LevelType::OneLevel) return;
    // A second schedule beside the first would advance the same counters twice as fast.
    if (__StartGhostPropDrop_Routine != 0) StopRoutine(__StartGhostPropDrop_Routine);
    __StartGhostPropDrop_Routine = StartRoutine(StartGhostPropDrop());
}

engine::Routine GhostPropController::StartGhostPropDrop() {
    currentSecond = 0;
    triggerIndex = 0;
    const double start = engine().time().timeAsDouble();
    for (long tick = 1;; ++tick) {
        // Each wait aims at start plus tick, not one second from now, so late frames don't add up
        // to a drift.
        engine::Wait second = GameUtil::UntilGameTime(engine().time(), start + static_cast<double>(tick));
        co_yield std::move(second);
        ++currentSecond;
        if (static_cast<size_t>(triggerIndex) >= triggerTimes.size() ||
            currentSecond < triggerTimes[static_cast<size_t>(triggerIndex)])
            continue;
        const ConfigController* config = ConfigController::Instance();
        // triggerIndex has not moved, so the same row is tried again on the next tick.
        if (!config) continue;
        const SingleGhostBufferOddsConfig row =
            config->GetSingleGhostBufferOddsConfig(triggerTimes[static_cast<size_t>(triggerIndex)]);
        GenerateGraveObj(DrawBuffs(row.mValue));
        if (static_cast<size_t>(triggerIndex) + 1 < triggerTimes.size()) {
            ++triggerIndex;
        } else {
            // With a last row at 180 the counter falls back to 120 and needs 60 more ticks, while
            // triggerIndex stays on that row. From then on currentSecond is no longer the time
            // since the start.
            currentSecond -= kRepeatSeconds;  // the last row comes round every minute
        }
    }
}

std::vector<GhostBufferObj> GhostPropController::DrawBuffs(const std::vector<float>& chances) {
    std::vector<GhostBufferObj> buffs;
    // Each buff has its own level roll and its own kind roll, so one grave can hold duplicates.
    for (int i = 0; i < kBuffsPerGrave; ++i) buffs.push_back(TryGenerateGhostProp(processOddsHit(chances, engine().random())));
    return buffs;
}

GhostBufferObj GhostPropController::TryGenerateGhostProp(int level) {
    const auto type = static_cast<GhostBufferType>(engine().random().Range(kFirstBuffType, kLastBuffType + 1));
    const ConfigController* config = ConfigController::Instance();
    // Without the config the buff still exists, with a value of 1.
    return GhostBufferObj{type, level, config ? config->GetSingleGhostBufferConfigValue(type, level) : 1.0f};
}

bool GhostPropController::GenerateGhostPropNow() {
    if (triggerTimes.empty()) {
        engine::Log::Error("GenerateGhostPropNow fail!");
        return false;
    }
    GenerateGraveObj(DrawBuffs(std::vector<float>(Ad_OddsConfig.begin(), Ad_OddsConfig.end())));
    return true;
}

void GhostPropController::GenerateGraveObj(const std::vector<GhostBufferObj>& buffs) {
    const GameMain* main = GameMain::Instance();
    const LevelInfo* level = main ? main->Runtime_LevelInfo() : nullptr;
    if (!level) return;
    int posIndex = 0;
    // Also sets posIndex, from which the tip names the direction.
    engine::GameObject* point = level->TryGetRandomPropGeneratePos(posIndex);
    if (!point) return;
    TipController::ShowTip(DropTip(posIndex), kTipSeconds);
    const auto found = engine::Resources::For(engine()).Load<engine::Template>(kGraveTemplate);
    if (!found) {
        engine::Log::Error("GhostPropController: no grave template '" + std::string(kGraveTemplate) + "'");
        return;
    }
    engine::GameObject* copy = engine::Instantiator::Instantiate(*found, scene(), {});
    auto* grave = copy ? copy->GetComponent<GhostGraveObj>() : nullptr;
    if (!grave) return;
    copy->transform().SetPosition(point->transform().position());
    grave->SetBuffs(buffs);
    runtime_GhostGraveObjs.emplace_back(grave);
    StartRoutine(ExpireLater(grave));
}

// Holds a handle, not a pointer, because the grave may be taken and destroyed during the wait.
engine::Routine GhostPropController::ExpireLater(engine::Handle<GhostGraveObj> grave) {
    engine::Wait expiry = GameUtil::UntilGameTime(engine().time(), engine().time().timeAsDouble() + kGraveSeconds);
    co_yield std::move(expiry);
    GhostGraveObj* lying = grave.Get();
    if (lying && lying->IsValid()) lying->RemoveSelf();
    // Runs for a taken grave too: its entry stays in the list until this moment, which is why
    // Graves filters by IsValid.
    std::erase(runtime_GhostGraveObjs, grave);
}

std::vector<GhostGraveObj*> GhostPropController::Graves() const {
    std::vector<GhostGraveObj*> graves;
    for (const engine::Handle<GhostGraveObj>& handle : runtime_GhostGraveObjs)
        if (GhostGraveObj* grave = handle.Get(); grave && grave->IsValid()) graves.push_back(grave);
    return graves;
}

void GhostPropController::Clear() {
    // This ends the pending expiries along with the schedule, so the graves and their list entries
    // have to be removed here.
    StopAllRoutines();
    __StartGhostPropDrop_Routine = 0;
    for (const engine::Handle<GhostGraveObj>& handle : runtime_GhostGraveObjs)
        if (GhostGraveObj* grave = handle.Get(); grave && !grave->IsDestroy()) scene().Destroy(grave->gameObject());
    runtime_GhostGraveObjs.clear();
    currentSecond = 0;
    triggerIndex = 0;
}

}  // namespace hushvale
