#pragma once

#include <string_view>

#include "framework/pools/PoolTemplate.h"

namespace engine {
class GameObject;
}

namespace framework {

// Short ways to QirObjPoolMgr::Instance(); once the manager is gone they do nothing and
// answer null or false.
class QirPoolHelper final {
public:
    QirPoolHelper() = delete;

    static void PreLoad(const PoolTemplate& source, int count);
    static void PreLoad(std::string_view templatePath, int count);
    static engine::GameObject* Pop(const PoolTemplate& source);
    static engine::GameObject* Pop(std::string_view templatePath);
    static bool Push(engine::GameObject* obj);
};

}  // namespace framework
