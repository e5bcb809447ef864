list(APPEND HV_GAME_SOURCES
  ghosts/BaseGhostController.cpp
  ghosts/GhostBloodController.cpp
  ghosts/GhostCharactor.cpp
  ghosts/GhostComponentTypes.cpp
  ghosts/GhostSelfTarget.cpp
  ghosts/GhostSkillRules.cpp)
