/*
 * Books finished matches and coin credits into the player's save. Each entry point first asks
 * SaveController for the save and gives up, after a log line, when there is none. The settle
 * methods take their figures from MatchResultCalculator, change the game data, raise the result
 * event and save last. Both coin methods only work out an amount and leave the booking to Credit.
 */
#include "game/match/MatchSettlement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameResponse.h"
#include "game/match/MatchResultCalculator.h"

namespace hushvale {
namespace {

// Multiplies in 64 bits and clamps, so a huge amount sticks at the int limit instead of
// overflowing: 50 gives 150, while 1,000,000,000 gives 2,147,483,647.
int TimesRewardedAd(int earnSpecial) {
    const int64_t tripled = int64_t{earnSpecial} * MatchSettlement::kRewardedAdCoinFactor;
    return static_cast<int>(
        std::clamp<int64_t>(tripled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void MatchSettlement::SettleManMatch(const ManMatchRecord& record, bool success) {
    GameSaveController* save = SaveController("the survivor match result");
    if (!save) return;
    GameData& data = save->GData();
    // The argument is worked out before AddExp runs, so the experience is measured against the
    // level the match was played at.
    data.AddExp(MatchResultCalculator::ManExperience(record, data.Level, success));
    GameResponse::OnCalculateAward_Man.Raise(MatchResultCalculator::ManResult(record, success));
    for (const MatchResultCalculator::StoryIncrement& increment :
         MatchResultCalculator::ManLifeStory(record, success))
        data.AddLifeStoryRecord(increment.key, increment.number);
    // Saved after the life story is counted, so experience and counters reach the save together.
    save->Save();
}

void MatchSettlement::SettleGhostMatch(const GhostMatchRecord& record, bool success) {
    GameSaveController* save = SaveController("the ghost match result");
    if (!save) return;
    GameData& data = save->GData();
    // Measured against the level before this match, whatever a listener does meanwhile.
    const int32_t experience = MatchResultCalculator::GhostExperience(record, data.Level, success);
    GameResponse::OnCalculateAward_Ghost.Raise(MatchResultCalculator::GhostResult(record, success));
    data.AddExp(experience);
    save->Save();
}

void MatchSettlement::CreditSpecialCoin(int earnSpecial, bool watchedRewardedAd) {
    Credit(watchedRewardedAd ? TimesRewardedAd(earnSpecial) : earnSpecial);
}

// For coins already credited without the ad. With 50 coins it adds 150 - 50 = 100, so the two
// credits together equal one tripled credit.
void MatchSettlement::CreditRewardedAdExtra(int earnSpecial) {
    Credit(static_cast<int>(std::clamp<int64_t>(int64_t{TimesRewardedAd(earnSpecial)} - earnSpecial,
                                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void MatchSettlement::Credit(int amount) {
    GameSaveController* save = SaveController("the special coins");
    if (!save) return;
    GameData& data = save->GData();
    // The coins are added and saved before the event, so listeners receive balances that already
    // include the amount.
    data.AddSpecilCoin(amount);
    save->Save();
    GameResponse::OnUserCoinChange.Raise(data.SpecialCoin, data.GhostCoin);
}

// The text in `what` names the lost booking in the log line; callers must still test the result
// for null.
GameSaveController* MatchSettlement::SaveController(const char* what) {
    GameSaveController* save = GameSaveController::Instance();
    if (!save) engine::Log::Error(std::string("no save data; ") + what + " is not booked");
    return save;
}

}  // namespace hushvale
