list(APPEND HV_GAME_SOURCES
  data/BaseConfig.cpp
  data/ConfigAssets.cpp
  data/ConfigController.cpp
  data/PropConfig.cpp)
