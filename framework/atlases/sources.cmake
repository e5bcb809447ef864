list(APPEND HV_FRAMEWORK_SOURCES
  atlases/AtlasMgr.cpp)
