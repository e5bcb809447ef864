#pragma once

#include <vector>

#include "framework/pools/QirObjPool.h"

namespace framework {

// Recycled lists, always empty when popped. Main thread only.
template <class T>
class QirListPool final {
public:
    QirListPool() = delete;

    static std::vector<T>* Pop() { return Pools().Pop(); }
    static void Push(std::vector<T>* list) { Pools().Push(list); }

private:
    static QirObjPool<std::vector<T>>& Pools() {
        static QirObjPool<std::vector<T>> pools({}, [](std::vector<T>& list) { list.clear(); });
        return pools;
    }
};

}  // namespace framework
