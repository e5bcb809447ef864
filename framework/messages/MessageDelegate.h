#pragma once

#include <cstdint>

namespace framework {

class QirEvent;

// A listener callback that can be compared: two delegates are equal when they
// name the same method (or function) on the same target, as subscribe and
// unsubscribe need.
class MessageDelegate final {
public:
    MessageDelegate() = default;

    template <auto Method, class Target>
    static MessageDelegate Bind(Target* target) {
        return MessageDelegate(target, [](void* t, QirEvent& message) { (static_cast<Target*>(t)->*Method)(message); },
                               reinterpret_cast<uintptr_t>(&MethodTag<Method>::tag));
    }
    static MessageDelegate Function(void (*function)(QirEvent&)) {
        return MessageDelegate(reinterpret_cast<void*>(function),
                               [](void* f, QirEvent& message) { reinterpret_cast<void (*)(QirEvent&)>(f)(message); },
                               0);
    }

    explicit operator bool() const { return m_invoke != nullptr; }
    void operator()(QirEvent& message) const { m_invoke(m_target, message); }
    bool operator==(const MessageDelegate& other) const {
        return m_target == other.m_target && m_method == other.m_method && m_invoke == other.m_invoke;
    }

private:
    using Invoke = void (*)(void*, QirEvent&);
    template <auto Method>
    struct MethodTag {
        static inline const char tag = 0;
    };

    MessageDelegate(void* target, Invoke invoke, uintptr_t method) : m_target(target), m_invoke(invoke), m_method(method) {}

    void* m_target = nullptr;
    Invoke m_invoke = nullptr;
    uintptr_t m_method = 0;
};

}  // namespace framework
