list(APPEND HV_FRAMEWORK_SOURCES
  messages/QirCenter.cpp
  messages/QirEvent.cpp)
