list(APPEND HV_FRAMEWORK_SOURCES
  audio/AudioSourceInfo.cpp
  audio/QirMusicMgr.cpp
  audio/QirMusicSource.cpp
  audio/SoundPlayer.cpp)
