#pragma once

#include "game/match/GhostMatchRecord.h"
#include "game/match/ManMatchRecord.h"

namespace hushvale {

class GameSaveController;

// Books a finished match into the player's save: experience, the life story and the
// result the finish screen shows, then saves, so a match's progress survives a crash
// before the next trip to the background. Main thread only.
class MatchSettlement final {
public:
    // A rewarded ad on the finish screen triples the special coins.
    static constexpr int kRewardedAdCoinFactor = 3;

    MatchSettlement() = delete;

    // Adds the experience, raises OnCalculateAward_Man, counts the life story.
    static void SettleManMatch(const ManMatchRecord& record, bool success);
    // Raises OnCalculateAward_Ghost, then adds the experience; the life story is untouched.
    static void SettleGhostMatch(const GhostMatchRecord& record, bool success);
    // Credits the shown coins (tripled after a rewarded ad) and raises OnUserCoinChange with
    // the new balances.
    static void CreditSpecialCoin(int earnSpecial, bool watchedRewardedAd);
    // What a rewarded ad adds to coins already credited: the tripled amount less the coins.
    static void CreditRewardedAdExtra(int earnSpecial);

private:
    static void Credit(int amount);
    // Null, with a logged reason, once the save controller is gone (late in shutdown).
    static GameSaveController* SaveController(const char* what);
};

}  // namespace hushvale
