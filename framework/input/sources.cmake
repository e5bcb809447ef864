list(APPEND HV_FRAMEWORK_SOURCES
  input/QirBtnClickStateSync.cpp
  input/QirBtnTargetEnableCtr.cpp
  input/QirTouchCheck.cpp
  input/Qir_BtnControl.cpp
  input/Qir_BtnScale.cpp
  input/Qir_UIClickListener.cpp
  input/Qir_UIEventListener.cpp
  input/Qir_UIPressListener.cpp)
