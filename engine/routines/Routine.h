#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routines/Wait.h"

namespace engine {

// A resumable routine: a C++20 coroutine that `co_yield`s what it waits for
// (a Wait, or another Routine to run to its end first).
//
// It can be driven by the RoutineScheduler or stepped by hand like an
// enumerator: MoveNext() runs to the next yield, TakeCurrent() hands out what
// was yielded. Keep co_yield out of complex expressions: g++ 12 miscompiles some.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        Wait current;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait wait) noexcept {
            current = std::move(wait);
            return {};
        }
        std::suspend_always yield_value(Routine&& nested) noexcept {
            current = Wait::For(std::move(nested));
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    // Runs to the next yield; false once the routine has ended (or failed).
    bool MoveNext();
    Wait TakeCurrent();
    // The exception that ended the routine, if one did.
    std::exception_ptr Failure() const;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

}  // namespace engine
