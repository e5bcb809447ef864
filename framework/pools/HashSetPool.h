#pragma once

#include <unordered_set>

#include "framework/pools/QirObjPool.h"

namespace framework {

// Recycled hash sets, always empty when popped. Main thread only.
template <class T>
class HashSetPool final {
public:
    HashSetPool() = delete;

    static std::unordered_set<T>* Pop() { return Pools().Pop(); }
    static void Push(std::unordered_set<T>* set) { Pools().Push(set); }

private:
    static QirObjPool<std::unordered_set<T>>& Pools() {
        static QirObjPool<std::unordered_set<T>> pools({}, [](std::unordered_set<T>& set) { set.clear(); });
        return pools;
    }
};

}  // namespace framework
