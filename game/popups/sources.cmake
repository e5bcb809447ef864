list(APPEND HV_GAME_SOURCES
  popups/AnimatedPopup.cpp
  popups/ExitGameHelper.cpp
  popups/NetLoadingHelper.cpp
  popups/NetTipHelper.cpp
  popups/Panel_NetError.cpp
  popups/Panel_NetLoading.cpp
  popups/Panel_OnlineExitGame.cpp
  popups/Panel_OnlineKilledGame.cpp
  popups/Panel_Pause.cpp
  popups/Panel_Setting.cpp
  popups/Panel_Tip.cpp
  popups/PopupButton.cpp
  popups/PopupWindows.cpp
  popups/SaveProblemNotice.cpp
  popups/TipController.cpp)
# The two pages of the settings window are settings of the build.
set(HV_TERMS_OF_SERVICE_URL "https://example.com/hushvale/terms" CACHE STRING "Terms-of-service page of the settings window")
set(HV_PRIVACY_POLICY_URL "https://example.com/hushvale/privacy" CACHE STRING "Privacy-policy page of the settings window")
set_source_files_properties(popups/Panel_Setting.cpp PROPERTIES COMPILE_DEFINITIONS
  "HV_TERMS_OF_SERVICE_URL=\"${HV_TERMS_OF_SERVICE_URL}\";HV_PRIVACY_POLICY_URL=\"${HV_PRIVACY_POLICY_URL}\"")
