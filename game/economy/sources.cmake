list(APPEND HV_GAME_SOURCES
  economy/BuildController.cpp
  economy/RoomPurse.cpp)
