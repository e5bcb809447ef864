#include "game/match/GameMain.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/ghosts/BaseGhostController.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {

bool GameMain::IsSpecialProp(PropType type) {
    return type >= kFirstSpecialProp && type <= kLastSpecialProp;
}

bool GameMain::OfferDoorRevival(std::function<void()> onCancel, std::function<void()> onFinish) const {
    if (!m_doorRevivalOffer) return false;
    m_doorRevivalOffer(std::move(onCancel), std::move(onFinish));
    return true;
}

void GameMain::RegisterSurvivor(BaseCharactor& survivor) {
    m_survivors.emplace_back(&survivor);
}

void GameMain::RegisterGhost(BaseGhostController& ghost) {
    m_ghosts.emplace_back(&ghost);
}

void GameMain::SetMineManCharactor(BaseCharactor* survivor) {
    m_mineManCharactor = survivor;
}

BaseCharactor* GameMain::MineManCharactor() const {
    return m_mineManCharactor.Get();
}

void GameMain::ClearCharactors() {
    m_survivors.clear();
    m_ghosts.clear();
    m_mineManCharactor = nullptr;
}

template <class Fn>
void GameMain::ForEachComputerSurvivor(Fn&& visit) const {
    for (const engine::Handle<BaseCharactor>& handle : m_survivors) {
        BaseCharactor* survivor = handle.Get();
        if (survivor && !survivor->IsMine() && survivor != MineManCharactor()) visit(*survivor);
    }
}

bool GameMain::CheckOtherAllDied() const {
    int standing = 0;
    ForEachComputerSurvivor([&standing](const BaseCharactor& survivor) {
        const RoomController* room = survivor.AttachRoomCtr();
        if (!room || !room->IsDeath) ++standing;
    });
    return standing <= 0;
}

bool GameMain::CheckAllManDied() const {
    bool allDead = true;
    ForEachComputerSurvivor([&allDead](const BaseCharactor& survivor) { allDead = allDead && survivor.IsDeath(); });
    return allDead;
}

bool GameMain::CheckAllGhostDied() const {
    return std::all_of(m_ghosts.begin(), m_ghosts.end(), [](const engine::Handle<BaseGhostController>& handle) {
        const BaseGhostController* ghost = handle.Get();
        return !ghost || ghost->IsMine() || !ghost->IsValid() || ghost->IsDeath();
    });
}

BaseGhostController* GameMain::MineGhost() const {
    for (const engine::Handle<BaseGhostController>& handle : m_ghosts) {
        if (BaseGhostController* ghost = handle.Get(); ghost && ghost->IsMine()) return ghost;
    }
    return nullptr;
}

bool GameMain::CheckGameEnd() {
    ++m_checkGameEndCount;
    const std::optional<bool> success = DecideEnd();
    if (success) GameResponse::OnGameOver.Raise(*success);
    return success.has_value();
}

std::optional<bool> GameMain::DecideEnd() const {
    const BaseCharactor* mine = MineManCharactor();
    const bool mineDead = mine && mine->IsDeath();
    if (mLevelType == LevelType::OneLevel) {
        if (mineDead) return false;
        if (CheckAllGhostDied()) return true;
        return std::nullopt;
    }
    if (mGameType == GameType::GhostMode) {
        const BaseGhostController* ghost = MineGhost();
        if (ghost && ghost->IsDeath()) return false;
        if (CheckAllManDied()) return true;
        return std::nullopt;
    }
    if (CheckAllGhostDied()) return true;
    if (mineDead) return false;
    return std::nullopt;
}

}  // namespace hushvale
