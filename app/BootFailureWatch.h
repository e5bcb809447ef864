#pragma once

#include <functional>
#include <string>

#include "engine/core/Connection.h"

namespace hushvale {

// Hears the boot fail for as long as it is kept, so a run stops instead of waiting for
// a menu that never comes.
class BootFailureWatch final {
public:
    static constexpr int kExitCode = 1;

    // `onFailure` (optional) runs at once with the player's message: a window shows it.
    explicit BootFailureWatch(std::function<void(const std::string&)> onFailure = {});

    bool Failed() const { return m_failed; }
    // Writes the message to stderr and answers the run's exit code.
    int Report() const;

private:
    engine::Connection m_watch;
    bool m_failed = false;
    std::string m_message;
};

}  // namespace hushvale
