list(APPEND HV_FRAMEWORK_SOURCES
  util/DunplicateText.cpp
  util/FontFallbackRasterizer.cpp
  util/QirColTools.cpp
  util/QirHSVCol.cpp
  util/QirMETHODExt.cpp
  util/QirProgressBar.cpp
  util/QirSpState.cpp
  util/QirTextSpaceFixed.cpp
  util/QirUIAdaptDesign.cpp
  util/Qir_ScreenAdaptTool.cpp
  util/Qir_TextHelper.cpp
  util/Qir_UIHelper.cpp
  util/Rotate.cpp
  util/ScreenAdaptScaler.cpp
  util/TransformStateCtr.cpp
  util/TransformUtility.cpp)
