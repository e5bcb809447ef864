list(APPEND HV_GAME_SOURCES
  data/BaseConfig.cpp
  data/ConfigAssets.cpp
  data/ConfigController.cpp
  data/PropConfig.cpp)
list(APPEND HV_GAME_SOURCES
  data/GameData.cpp
  data/GameDataJson.cpp
  data/GameSaveController.cpp
  data/LocalizationMgr.cpp)
# The save data records the version it was first written by.
set_source_files_properties(data/GameData.cpp PROPERTIES
  COMPILE_DEFINITIONS "HUSHVALE_VERSION=\"${PROJECT_VERSION}\"")
# The device language comes from SDL; its headers stay out of the game's headers.
set_source_files_properties(data/LocalizationMgr.cpp PROPERTIES
  INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:PkgConfig::SDL2,INTERFACE_INCLUDE_DIRECTORIES>")
list(APPEND HV_GAME_SOURCES
  data/LocalizationText.cpp
  data/ResourceSources.cpp
  data/TextSlots.cpp)
