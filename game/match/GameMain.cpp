#include "game/match/GameMain.h"

#include <utility>

namespace hushvale {

bool GameMain::IsSpecialProp(PropType type) {
    return type >= kFirstSpecialProp && type <= kLastSpecialProp;
}

bool GameMain::OfferDoorRevival(std::function<void()> onCancel, std::function<void()> onFinish) const {
    if (!m_doorRevivalOffer) return false;
    m_doorRevivalOffer(std::move(onCancel), std::move(onFinish));
    return true;
}

}  // namespace hushvale
