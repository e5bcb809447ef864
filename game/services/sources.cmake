list(APPEND HV_GAME_SOURCES
  services/ADMediation_SDK.cpp
  services/AdMgr.cpp
  services/AdTMgr.cpp
  services/AdUnitLoader.cpp
  services/AdtInterstitial.cpp
  services/AdtVideo.cpp
  services/EventMgr.cpp
  services/InterstitialPoint.cpp
  services/LocalAdMediation.cpp
  services/LocalAnalyticsService.cpp
  services/Panel_SimulatedAd.cpp
  services/SDK_ThirdPart.cpp
  services/UniqueEventMgr.cpp
)
