/*
 * Saves a variable's value, applies the new one, and restores or unsets it on destruction.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>

namespace engine::test {

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
    // Copied before Set, since setenv may invalidate getenv's pointer.
    if (const char* old = std::getenv(name)) m_old = old;
    Set(name, value);
}

ScopedEnv::~ScopedEnv() {
    Set(m_name, m_old);
}

void ScopedEnv::Set(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace engine::test
