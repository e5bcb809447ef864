#pragma once

#include <cstdint>
#include <functional>

namespace framework {

class QirPoolObj;

using PoolId = std::uint64_t;

// Where a pool object came from. `putback` returns it to that pool; it is empty once the
// item is back, or when its owner is gone.
struct PoolContext {
    PoolId poolId = 0;
    std::function<bool(QirPoolObj&)> putback;
};

}  // namespace framework
