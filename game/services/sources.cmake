list(APPEND HV_GAME_SOURCES
  services/AdMgr.cpp
  services/Panel_SimulatedAd.cpp
)
