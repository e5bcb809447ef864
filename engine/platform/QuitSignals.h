#pragma once

namespace engine {

// SIGINT and SIGTERM end a run the way closing its window does. The handler only sets a
// flag; the main loops read it between frames and quit there, so nothing but the flag is
// touched inside the signal.
class QuitSignals final {
public:
    QuitSignals() = delete;

    // Once, before the window opens (so SDL keeps its own handlers out of the way).
    static void Install();
    static bool Received();
    // Tests only: forget a signal already seen.
    static void Forget();
};

}  // namespace engine
