#pragma once

#include <string_view>

// The ad service's key and units are settings of the build; the local service ignores them.
#ifndef HV_AD_APP_KEY
#define HV_AD_APP_KEY "local"
#endif
#ifndef HV_AD_REWARDED_UNIT
#define HV_AD_REWARDED_UNIT "0000000000000001"
#endif
#ifndef HV_AD_INTERSTITIAL_UNIT
#define HV_AD_INTERSTITIAL_UNIT "0000000000000002"
#endif

namespace hushvale::AdSettings {

constexpr std::string_view kAppKey = HV_AD_APP_KEY;
constexpr std::string_view kRewardedUnit = HV_AD_REWARDED_UNIT;
constexpr std::string_view kInterstitialUnit = HV_AD_INTERSTITIAL_UNIT;
// Preference key: "1" gives the local service no fill, so every screen's no-video path shows.
constexpr std::string_view kNoFillKey = "AdsNoFill";

}  // namespace hushvale::AdSettings
