/*
 * Fills or empties one roster place, with IsFill telling the two states apart.
 */
#include "game/match/MatchInfo.h"

namespace hushvale {
namespace {
// Differs from the 0 a new MatchInfo starts with, and lies outside the place range 0..5.
constexpr int kClearedId = -1;
}

void MatchInfo::SetItem(CharactorType, bool mine, std::string nickName, int charactorId, int configId, int matchPos) {
    NickName = std::move(nickName);
    Charactor_ConfigID = configId;
    CharactorID = charactorId;
    MatchPos = matchPos;
    isMine = mine;
    IsFill = true;
}

void MatchInfo::Clear() {
    NickName.clear();
    Charactor_ConfigID = kClearedId;
    CharactorID = kClearedId;
    MatchPos = kClearedId;
    IsFill = false;
    isMine = false;
}

}  // namespace hushvale
