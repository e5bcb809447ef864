list(APPEND HV_GAME_SOURCES
  match/EnumNames.cpp
  match/GameResponse.cpp
  match/GameUtil.cpp)
list(APPEND HV_GAME_SOURCES
  match/MatchInfo.cpp
  match/NameController.cpp)
list(APPEND HV_GAME_SOURCES
  match/GameMain.cpp
  match/TutorialTaskController.cpp)
list(APPEND HV_GAME_SOURCES
  match/MatchResultCalculator.cpp
  match/MatchSettlement.cpp
  match/OneNightController.cpp)
list(APPEND HV_GAME_SOURCES
  match/GameLoad.cpp)
list(APPEND HV_GAME_SOURCES
  match/BootWindows.cpp)
list(APPEND HV_GAME_SOURCES
  match/MatchRoster.cpp)
list(APPEND HV_GAME_SOURCES
  match/BootPrefetch.cpp)
