/*
 * Turns SIGINT and SIGTERM into one process-wide flag that the run loops poll; it stays set until
 * Forget clears it.
 */
#include "engine/platform/QuitSignals.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {

// A volatile sig_atomic_t is a type that a signal handler may write while ordinary code reads it.
volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int) {
    g_received = 1;
}

void Handle(int signal) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Handle(SIGINT);
    Handle(SIGTERM);
}

bool QuitSignals::Received() {
    return g_received != 0;
}

void QuitSignals::Forget() {
    g_received = 0;
}

}  // namespace engine
