list(APPEND HV_GAME_SOURCES
  ghost_screens/GhostBuffLook.cpp
  ghost_screens/GhostPropItemUI.cpp
  ghost_screens/Panel_GhostProp.cpp
  ghost_screens/Panel_GhostSkill.cpp
  ghost_screens/Panel_GhostUnLockTip.cpp
  ghost_screens/Panel_GhostUpgradePop.cpp
  ghost_screens/Panel_WatchAd2UnLockGhost.cpp
  ghost_screens/Panel_WatchAd2UnLockOnline.cpp
  ghost_screens/PropCardItemUI.cpp
  ghost_screens/WatchAdUnlockPopup.cpp
)
