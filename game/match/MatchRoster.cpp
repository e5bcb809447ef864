/*
 * Keeps the two place lists of a match and finds a character in them by id. Writes choose the list
 * by character type and the place by index. Lookups return pointers into the roster's own arrays,
 * so a later write or reset changes what they show.
 */
#include "game/match/MatchRoster.h"

#include <algorithm>
#include <utility>

namespace hushvale {
namespace {

const MatchInfo* FindById(const MatchRoster::Places& places, int charactorID) {
    const auto found = std::ranges::find(places, charactorID, &MatchInfo::CharactorID);
    return found == places.end() ? nullptr : &*found;
}

}  // namespace

void MatchRoster::SetMatchInfo(CharactorType cType, bool isMine, std::string nickName, int charactorId,
                               int configId, int matchPosIndex) {
    // Index 9 lands in place 5 and -1 in place 0, replacing what was there; the clamped value is
    // also what MatchPos stores.
    const int place = std::clamp(matchPosIndex, 0, MatchInfo::kPlaceCount - 1);
    Places& places = cType == CharactorType::Ghost ? m_ghostMatchInfoList : m_manMatchInfoList;
    places[static_cast<size_t>(place)].SetItem(cType, isMine, std::move(nickName), charactorId, configId,
                                               place);
}

void MatchRoster::ResetAllMatchInfo() {
    for (MatchInfo& info : m_manMatchInfoList) info.Clear();
    for (MatchInfo& info : m_ghostMatchInfoList) info.Clear();
}

const MatchInfo* MatchRoster::GetMatchInfo(int charactorID) const {
    if (const MatchInfo* survivor = FindById(m_manMatchInfoList, charactorID)) return survivor;
    return FindById(m_ghostMatchInfoList, charactorID);
}

}  // namespace hushvale
