list(APPEND HV_FRAMEWORK_SOURCES
  templates/AtlasSpriteResolver.cpp
  templates/EngineComponentTypes.cpp)
