#pragma once

#include <functional>

#include "framework/core/SceneSingleton.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// The match controller. For now it holds what the rooms ask of it: the mode of the match,
// the special-prop rule and the door revival offer; the match lifecycle joins it later.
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

private:
    DoorRevivalOffer m_doorRevivalOffer;
};

}  // namespace hushvale
