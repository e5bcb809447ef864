list(APPEND HV_GAME_SOURCES
  ghosts/BaseGhostController.cpp
  ghosts/GhostSelfTarget.cpp)
