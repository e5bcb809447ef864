#pragma once

#include <string_view>

#include "game/match/GameEnums.h"

namespace hushvale {

// The game's analytics events, one call each, with their parameters as the analysts read
// them. Every event goes through SDK_ThirdPart with a parameter map, so each also carries
// the save's first version and upgrade flag. Any thread for the advertising events, the
// main thread for the others.
class EventMgr final {
public:
    EventMgr() = delete;

    static constexpr std::string_view kAdTypeVideo = "video";
    static constexpr std::string_view kAdTypeInsert = "insert";
    static constexpr std::string_view kAdTypeInterstitial = "interstitial";

    static void SendDauEvent();
    static void SendClickStart();
    static void SendClickReady();
    static void SendClickCancelReady();
    // Also the start of the match's clock, which the later level events count from.
    static void SendLevelStart(GameType type, LevelType levelType);
    static void SendLevelFinish(bool success, GameType type, LevelType levelType);
    static void SendLevelDoorUp(int level);
    static void SendLevelBedUp(int level);
    static void SendBuyProp(PropType prop);
    static void SendUseProp(PropType prop);

    static void SendCanWatchVideo(bool can);
    static void SendWatchVideo();
    static void SendCanWatchInsert(bool can);
    static void SendWatchInsert();
    static void SendUserClickVideoAd(AdVideoSceneName placement);
    static void SendUserClickVideoFail(AdVideoSceneName placement);
    static void SendUserTriggerInsert(AdInsertSceneName placement);
    static void SendUserTriggerInsertFail(AdInsertSceneName placement);
    // adType: kAdTypeVideo or kAdTypeInsert; reason: the ad service's error code name.
    static void SendAdLoadFail(std::string_view adType, std::string_view reason);
    static void SendUserVideoImp();
    static void SendUserCpImp();

    // The app-events service's standard events. adType: kAdTypeVideo or kAdTypeInterstitial.
    static void SendStandard_AdImpression(std::string_view adType);
    static void SendStandard_AdClick(std::string_view adType);
    static void SendStandard_Rated(int stars);

private:
    static double SecondsSinceLevelStart();

    static inline double recordLevelStartTime = 0.0;
};

}  // namespace hushvale
