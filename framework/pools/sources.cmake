list(APPEND HV_FRAMEWORK_SOURCES
  pools/ClonePool.cpp
  pools/ObjectPool.cpp
  pools/ParticleSystem.cpp
  pools/PoolObjPools.cpp
  pools/PoolTemplate.cpp
  pools/QirEffect.cpp
  pools/QirObjPoolMgr.cpp
  pools/QirPoolEffect.cpp
  pools/QirPoolHelper.cpp
  pools/QirPoolMgr.cpp
  pools/Qir_UIPoolHandle.cpp
  pools/Qir_UIPoolHandleImp.cpp)
