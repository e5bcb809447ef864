list(APPEND HV_FRAMEWORK_SOURCES
  resources/AssetLoadInfo.cpp
  resources/MultiAssetLoader.cpp
  resources/QirABMgr.cpp
  resources/QirAssetManifest.cpp
  resources/QirAssetPackage.cpp
  resources/QirAssetTools.cpp
  resources/QirResDefine.cpp
  resources/QirResMgr.cpp
  resources/QirTextureHandle.cpp
  resources/SpTools.cpp)
