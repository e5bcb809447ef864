list(APPEND HV_GAME_SOURCES
  economy/ATMPropObj.cpp
  economy/BedPropObj.cpp
  economy/BuildController.cpp
  economy/Game97PropObj.cpp
  economy/MinePropObj.cpp
  economy/OutPutPropObj.cpp
  economy/RoomPurse.cpp)
