#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/core/Debuger.h"

namespace framework {

// A stack of recycled T, made with T's parameterless constructor when the stack is empty.
// The pool owns every T it made and lends them out: push each back when done, and never
// delete one. Main thread only.
template <class T>
class QirObjPool final {
public:
    using Callback = std::function<void(T&)>;

    explicit QirObjPool(Callback onPop = {}, Callback onPush = {})
        : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}
    QirObjPool(const QirObjPool&) = delete;
    QirObjPool& operator=(const QirObjPool&) = delete;

    // Never null.
    T* Pop() {
        T* obj = m_ObjStack.empty() ? Make() : TakeTop();
        if (m_OnPop) m_OnPop(*obj);
        return obj;
    }
    // Null does nothing. An object already in the pool, or not made by it, is refused with
    // an error line: stacked twice, it would be lent to two users.
    void Push(T* obj) {
        if (!obj) return;
        if (!m_owned.contains(obj)) {
            LogRefused("that is not from this pool", obj);
            return;
        }
        if (m_idle.contains(obj)) {
            LogRefused("that is already in the pool", obj);
            return;
        }
        if (m_OnPush) m_OnPush(*obj);
        m_ObjStack.push_back(obj);
        m_idle.insert(obj);
    }

    size_t countInactive() const { return m_ObjStack.size(); }

private:
    T* Make() {
        auto made = std::make_unique<T>();
        T* obj = made.get();
        m_owned.emplace(obj, std::move(made));
        return obj;
    }
    T* TakeTop() {
        T* obj = m_ObjStack.back();
        m_ObjStack.pop_back();
        m_idle.erase(obj);
        return obj;
    }
    static void LogRefused(std::string_view why, const T* obj) {
        char digits[2 * sizeof(std::uintptr_t)];
        const auto printed =
            std::to_chars(std::begin(digits), std::end(digits), reinterpret_cast<std::uintptr_t>(obj), 16);
        Debuger::LogError("CSObjectPool error. Trying to push object " + std::string(why) + ", obj = 0x" +
                          std::string(digits, printed.ptr));
    }

    std::vector<T*> m_ObjStack;
    std::unordered_map<const T*, std::unique_ptr<T>> m_owned;
    std::unordered_set<const T*> m_idle;
    Callback m_OnPop;
    Callback m_OnPush;
};

}  // namespace framework
