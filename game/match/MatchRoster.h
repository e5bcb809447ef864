#pragma once

#include <array>
#include <string>

#include "game/match/GameEnums.h"
#include "game/match/MatchInfo.h"

namespace hushvale {

// The match's six survivor places and six ghost places, written by the lobby and read at
// the start of the match. Place i is entry i.
class MatchRoster final {
public:
    using Places = std::array<MatchInfo, MatchInfo::kPlaceCount>;

    // The place index is clamped to 0..5.
    void SetMatchInfo(CharactorType cType, bool isMine, std::string nickName, int charactorId, int configId,
                      int matchPosIndex);
    void ResetAllMatchInfo();
    // Survivors are looked at first; null when no place carries the id.
    const MatchInfo* GetMatchInfo(int charactorID) const;

    const Places& ManMatchInfoList() const { return m_manMatchInfoList; }
    const Places& GhostMatchInfoList() const { return m_ghostMatchInfoList; }

private:
    Places m_manMatchInfoList;
    Places m_ghostMatchInfoList;
};

}  // namespace hushvale
