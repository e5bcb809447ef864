#pragma once

#include <optional>

#include "framework/pools/PoolContext.h"

namespace engine {
class GameObject;
}

namespace framework {

// A component that a core pool hands out and takes back. The three counts are read from
// a template's component that belongs to no object yet, so they must read fields only.
class QirPoolObj {
public:
    QirPoolObj(const QirPoolObj&) = delete;
    QirPoolObj& operator=(const QirPoolObj&) = delete;
    virtual ~QirPoolObj() = default;

    // Before the item's object is activated on take-out.
    virtual void OnSpawn() = 0;
    // Before the item's object is deactivated on put-back.
    virtual void OnUnspawn() = 0;
    virtual int PreInitCountInPool() const = 0;
    virtual int IncreaseCountInPool() const = 0;
    virtual int MaxCountInPool() const = 0;
    virtual engine::GameObject& AttachedObject() = 0;
    // None until the item is first taken out of a manager's pool.
    virtual std::optional<PoolContext>& poolContext() = 0;

protected:
    QirPoolObj() = default;
};

}  // namespace framework
