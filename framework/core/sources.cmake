list(APPEND HV_FRAMEWORK_SOURCES
  core/Debuger.cpp
  core/KeyedData.cpp
  core/QirContextData.cpp
  core/QirLoop.cpp
  core/RoutineCtr.cpp
  core/RoutineInfo.cpp)
