/*
 * Subscribes to a failed boot and keeps its message for a later Report().
 */
#include "app/BootFailureWatch.h"

#include <cstdio>
#include <utility>

#include "game/match/GameLoad.h"

namespace hushvale {

BootFailureWatch::BootFailureWatch(std::function<void(const std::string&)> onFailure)
    : m_watch(GameLoad::OnBootFailed.Subscribe([this, onFailure = std::move(onFailure)](const std::string& message) {
          // Both members are set before the callback, so Failed() and Report() already answer
          // inside it.
          m_failed = true;
          m_message = message;
          if (onFailure) onFailure(message);
      })) {}

int BootFailureWatch::Report() const {
    std::fprintf(stderr, "hushvale: %s\n", m_message.c_str());
    return kExitCode;
}

}  // namespace hushvale
