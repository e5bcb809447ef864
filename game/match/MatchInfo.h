#pragma once

#include <string>

#include "game/match/GameEnums.h"

namespace hushvale {

// One place of the match roster (six survivor places, six ghost places).
struct MatchInfo {
    static constexpr int kPlaceCount = 6;

    std::string NickName;
    int Charactor_ConfigID = 0;  // the look: a survivor or ghost look id
    int CharactorID = 0;         // the character's id in this match
    int MatchPos = 0;            // place index 0..5
    bool IsFill = false;
    bool isMine = false;

    // cType decides the list the caller chose; it is not stored.
    void SetItem(CharactorType cType, bool mine, std::string nickName, int charactorId, int configId, int matchPos);
    void Clear();
};

}  // namespace hushvale
