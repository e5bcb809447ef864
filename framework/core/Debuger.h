#pragma once

#include <string_view>

namespace framework {

// The framework's logger over the engine log. A message is written when the
// current level lets it through: Log at LOG only, LogWarning up to WARNING,
// LogError up to ERROR. The level stays at LOG unless changed.
class Debuger final {
public:
    enum class Level { LOG = 0, WARNING = 1, ASSERT = 2, EXCEPTION = 3, ERROR = 4, MAX = 5 };

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static Level level();
    static void SetLevel(Level level);
    // With the time switch on, each line starts "  yyyy-MM-dd HH:mm:ss:fff  ".
    static bool timeEnabled();
    static void EnableTime(bool enabled);
};

}  // namespace framework
