list(APPEND HV_FRAMEWORK_SOURCES
  uieffects/GlassBlur.cpp
  uieffects/Qir_AUIEffect.cpp
  uieffects/Qir_AUIPostprocess.cpp
  uieffects/Qir_UIEffectRenderSort.cpp
  uieffects/Qir_UIGlass.cpp
  uieffects/UIAdaptor.cpp
  uieffects/UICamera.cpp)
