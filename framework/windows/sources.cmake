list(APPEND HV_FRAMEWORK_SOURCES
  windows/Qir_AWindow.cpp
  windows/Qir_WindowCloseControl.cpp
  windows/Qir_WindowListener.cpp
  windows/UIManager.cpp
  windows/UiComponentTypes.cpp
  windows/WindowBgMask.cpp
  windows/WindowDepth.cpp
  windows/WindowDictionary.cpp
  windows/WindowFocus.cpp)
