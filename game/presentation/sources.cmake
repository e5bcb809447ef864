list(APPEND HV_GAME_SOURCES
  presentation/AttackEffController.cpp
  presentation/BloodController.cpp
  presentation/FlyObjController.cpp
  presentation/FlyObjUI.cpp
  presentation/GameEffController.cpp)
list(APPEND HV_GAME_SOURCES
  presentation/CameraController.cpp
  presentation/JoyController.cpp
  presentation/MapLimits.cpp
  presentation/ViewCheckController.cpp)
