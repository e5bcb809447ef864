#pragma once

#include <functional>
#include <memory>

namespace engine {

class Routine;

// What a routine waits for at a `co_yield`. Game-time waits stop while the time
// scale is 0; real-time waits do not.
class Wait final {
public:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Nested, Condition };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait FixedStep() { return Wait(Kind::FixedStep); }
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);
    static Wait For(Routine&& nested);

    Wait();
    Wait(Wait&&) noexcept;
    Wait& operator=(Wait&&) noexcept;
    ~Wait();

    Kind kind() const { return m_kind; }
    float seconds() const { return m_seconds; }
    const std::function<bool()>& condition() const { return m_condition; }
    // Hands the nested routine over to whoever runs it; null for other kinds.
    std::unique_ptr<Routine> TakeNested();

private:
    explicit Wait(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::NextFrame;
    float m_seconds = 0.0f;
    std::function<bool()> m_condition;
    std::unique_ptr<Routine> m_nested;
};

}  // namespace engine
