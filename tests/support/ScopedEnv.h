#pragma once

#include <optional>
#include <string>

namespace engine::test {

// Sets an environment variable (or removes it, for nullopt) and puts it back afterwards.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void Set(const char* name, const std::optional<std::string>& value);

    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace engine::test
