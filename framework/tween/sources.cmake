list(APPEND HV_FRAMEWORK_SOURCES
  tween/LineInfo.cpp
  tween/Qir_AUITween.cpp
  tween/Qir_AWindowComp.cpp
  tween/Qir_AnimateTool.cpp
  tween/Qir_TweenTool.cpp
  tween/Qir_UICalculator.cpp)
