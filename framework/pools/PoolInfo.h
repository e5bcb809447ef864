#pragma once

namespace framework {

// The counts a pool object asks of its pool. A negative maximum means no limit, as 0 does.
struct PoolInfo {
    int preInitCount = 1;
    int increaseCount = 1;
    int maxCount = -1;
};

}  // namespace framework
