list(APPEND HV_GAME_SOURCES
  ghosts/BaseGhostController.cpp
  ghosts/GhostBloodController.cpp
  ghosts/GhostCharactor.cpp
  ghosts/GhostComponentTypes.cpp
  ghosts/GhostSelfTarget.cpp
  ghosts/GhostSkillRules.cpp
  ghosts/GhostAttackCheck.cpp
  ghosts/GhostEquipment.cpp
  ghosts/GhostEquipmentBar.cpp
  ghosts/GhostGraveObj.cpp
  ghosts/GhostMoveTargetAdjust.cpp
  ghosts/GhostPropController.cpp
  ghosts/GhostRecover.cpp
  ghosts/GhostSkillAttackCheck.cpp
  ghosts/MainGhostController.cpp
  ghosts/MonsterController.cpp)
