/*
 * Builds the game's analytics events and hands them on. Most calls fill a temporary map and pass
 * it through Send to SDK_ThirdPart::SendEvent; the standard events skip Send and go to
 * SendStandardEvent, which reaches the app-events service only. SendLevelStart stores the engine
 * time in a static field, and the finish, door and bed events report the seconds since then, so it
 * has to come first in a match.
 */
#include "game/services/EventMgr.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/services/AnalyticsParams.h"
#include "game/services/SDK_ThirdPart.h"

namespace hushvale {
namespace {

// The map is taken by value because SendEvent writes the version fields into it. An event without
// parameters still passes a pointer to an empty map, not null, and so gets those fields too.
void Send(std::string_view name, EventParams params = {}) {
    SDK_ThirdPart::SendEvent(name, &params);
}

template <class Enum>
int32_t NumberOf(Enum value) {
    return static_cast<int32_t>(value);
}

// Placements travel as text: "6", not 6.
template <class Enum>
std::string PlacementText(Enum placement) {
    return std::to_string(NumberOf(placement));
}

double GameTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->time().timeAsDouble() : 0.0;
}

}  // namespace

// A start at 120.0 and a present time of 185.7 give 65.7. Without an engine the time reads 0.0,
// and the negative difference is returned as 0.0.
double EventMgr::SecondsSinceLevelStart() {
    const double elapsed = GameTime() - recordLevelStartTime;
    return elapsed > 0.0 ? elapsed : 0.0;
}

void EventMgr::SendDauEvent() { Send("s_dau_event"); }
void EventMgr::SendClickStart() { Send("s_click_start"); }
void EventMgr::SendClickReady() { Send("s_click_ready"); }
void EventMgr::SendClickCancelReady() { Send("s_click_cancelready"); }

void EventMgr::SendLevelStart(GameType type, LevelType levelType) {
    recordLevelStartTime = GameTime();
    Send("s_level_start", {{"type", NumberOf(type)}, {"leveltype", NumberOf(levelType)}});
}

void EventMgr::SendLevelFinish(bool success, GameType type, LevelType levelType) {
    // The cast drops the fraction, so 65.7 is sent as 65; the door and bed events keep it as a
    // float.
    const auto seconds = static_cast<int32_t>(SecondsSinceLevelStart());
    Send("s_level_finish",
         {{"success", success}, {"time", seconds}, {"type", NumberOf(type)}, {"leveltype", NumberOf(levelType)}});
}

void EventMgr::SendLevelDoorUp(int level) {
    Send("s_level_door_up", {{"time", static_cast<float>(SecondsSinceLevelStart())}, {"level", level}});
}

void EventMgr::SendLevelBedUp(int level) {
    Send("s_level_bed_up", {{"time", static_cast<float>(SecondsSinceLevelStart())}, {"level", level}});
}

void EventMgr::SendBuyProp(PropType prop) { Send("s_buy_prop", {{"prop", NumberOf(prop)}}); }
void EventMgr::SendUseProp(PropType prop) { Send("s_use_prop", {{"prop", NumberOf(prop)}}); }

void EventMgr::SendCanWatchVideo(bool can) { Send("s_canwatchvideo", {{"can", can}}); }
void EventMgr::SendWatchVideo() { Send("s_watchvideo"); }
void EventMgr::SendCanWatchInsert(bool can) { Send("s_canwatchinsert", {{"can", can}}); }
void EventMgr::SendWatchInsert() { Send("s_watchinsert"); }

void EventMgr::SendUserClickVideoAd(AdVideoSceneName placement) {
    Send("s_user_clickvideo", {{"type", PlacementText(placement)}});
}

void EventMgr::SendUserClickVideoFail(AdVideoSceneName placement) {
    Send("s_user_clickvideo_fail", {{"type", PlacementText(placement)}});
}

void EventMgr::SendUserTriggerInsert(AdInsertSceneName placement) {
    Send("s_user_trigger_insert", {{"type", PlacementText(placement)}});
}

void EventMgr::SendUserTriggerInsertFail(AdInsertSceneName placement) {
    Send("s_user_trigger_insert_fail", {{"type", PlacementText(placement)}});
}

void EventMgr::SendAdLoadFail(std::string_view adType, std::string_view reason) {
    // The variant holds std::string, so the views are copied into strings that can outlive the
    // call.
    Send("s_adloadfail", {{"adType", std::string(adType)}, {"reason", std::string(reason)}});
}

void EventMgr::SendUserVideoImp() { Send("s_user_video_imp"); }
void EventMgr::SendUserCpImp() { Send("s_user_cp_imp"); }

void EventMgr::SendStandard_AdImpression(std::string_view adType) {
    // Standard events are not cached: one sent before the app-events service has started is
    // dropped.
    SDK_ThirdPart::SendStandardEvent("AdImpression", {{"ad_type", std::string(adType)}});
}

void EventMgr::SendStandard_AdClick(std::string_view adType) {
    SDK_ThirdPart::SendStandardEvent("AdClick", {{"ad_type", std::string(adType)}});
}

void EventMgr::SendStandard_Rated(int stars) {
    SDK_ThirdPart::SendStandardEvent("Rated", {{"star", stars}});
}

}  // namespace hushvale
