/*
 * Builds the Wait values that a routine yields and drives the coroutine behind a Routine. A
 * Routine is the sole owner of its coroutine frame, so moving from one leaves it empty and
 * destroying one frees the frame with its locals.
 */
#include "engine/routines/Routine.h"

namespace engine {

Wait Wait::Seconds(float seconds) {
    Wait wait(Kind::GameSeconds);
    wait.m_seconds = seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait(Kind::RealSeconds);
    wait.m_seconds = seconds;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition);
    wait.m_condition = std::move(condition);
    return wait;
}

Wait Wait::While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Wait::For(Routine&& nested) {
    Wait wait(Kind::Nested);
    wait.m_nested = std::make_unique<Routine>(std::move(nested));
    return wait;
}

// Defaulted here, where Routine is a complete type, because unique_ptr<Routine> cannot destroy a
// type that is only forward declared.
Wait::Wait() = default;
Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;
Wait::~Wait() = default;

std::unique_ptr<Routine> Wait::TakeNested() { return std::move(m_nested); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::MoveNext() {
    if (IsDone()) return false;
    m_handle.resume();
    // The body may end during this resume. The frame then stays suspended at its final point, so
    // Failure can still read the promise.
    return !m_handle.done();
}

Wait Routine::TakeCurrent() {
    if (!m_handle) return Wait();
    return std::move(m_handle.promise().current);
}

std::exception_ptr Routine::Failure() const {
    return m_handle ? m_handle.promise().exception : nullptr;
}

}  // namespace engine
