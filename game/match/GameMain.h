#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"
#include "game/match/GameEnums.h"
#include "game/match/MatchInfo.h"

namespace hushvale {

class BaseCharactor;
class BaseGhostController;

// The match controller. For now it holds what the rooms and ghosts ask of it: the mode of
// the match, the special-prop rule, the door revival offer, the match's characters and the
// end-of-match decision; the match lifecycle joins it later.
class GameMain final : public framework::SceneSingleton<GameMain> {
public:
    // Asks the player whether to revive their door; exactly one of the two is called.
    using DoorRevivalOffer =
        std::function<void(std::function<void()> onCancel, std::function<void()> onFinish)>;

    static constexpr PropType kFirstSpecialProp = PropType::瞭望台;
    static constexpr PropType kLastSpecialProp = PropType::冰箱;

    GameType mGameType = GameType::Classic;
    LevelType mLevelType = LevelType::Endless;

    // Stages are always played as a survivor.
    bool IsManControl() const { return mGameType == GameType::Classic || mLevelType == LevelType::OneLevel; }
    static bool IsSpecialProp(PropType type);

    // The rebirth popup installs its offer here; without one a broken door dies at once.
    void SetDoorRevivalOffer(DoorRevivalOffer offer) { m_doorRevivalOffer = std::move(offer); }
    // False when no offer is installed (neither callback runs then).
    bool OfferDoorRevival(std::function<void()> onCancel, std::function<void()> onFinish) const;

    // The characters of the match, set by whoever builds it. The player's survivor is
    // registered like the others and may be none.
    void RegisterSurvivor(BaseCharactor& survivor);
    void RegisterGhost(BaseGhostController& ghost);
    void SetMineManCharactor(BaseCharactor* survivor);
    BaseCharactor* MineManCharactor() const;
    void ClearCharactors();

    // Every computer survivor's room is destroyed (true with none).
    bool CheckOtherAllDied() const;
    // Every computer survivor is dead (true with none).
    bool CheckAllManDied() const;
    // Every computer ghost with a roster place is dead.
    bool CheckAllGhostDied() const;
    // Raises OnGameOver when the match is decided; true exactly then.
    bool CheckGameEnd();
    int CheckGameEndCount() const { return m_checkGameEndCount; }

    // The survivor killed last, for the kill message.
    MatchInfo lastKillPeople;

private:
    template <class Fn>
    void ForEachComputerSurvivor(Fn&& visit) const;
    BaseGhostController* MineGhost() const;
    // The winner's side (true: the player's) once the match is decided.
    std::optional<bool> DecideEnd() const;

    DoorRevivalOffer m_doorRevivalOffer;
    std::vector<engine::Handle<BaseCharactor>> m_survivors;
    std::vector<engine::Handle<BaseGhostController>> m_ghosts;
    engine::Handle<BaseCharactor> m_mineManCharactor;
    int m_checkGameEndCount = 0;
};

}  // namespace hushvale
