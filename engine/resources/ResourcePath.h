#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Rules for resource paths ("Props/1铁门1", "UI/Prefabs/Panel_Main/Panel_Main"):
// '/'-separated names under the resource root, without an extension. A path comes
// from outside data (templates, configuration, save data), so anything that could
// leave the root or name one file in two ways is refused.
class ResourcePath final {
public:
    ResourcePath() = delete;

    // Why the path cannot name a resource, or nothing when it can.
    static std::optional<std::string> Problem(std::string_view path);
    // The last part: "Props/1铁门1" -> "1铁门1".
    static std::string_view FileName(std::string_view path);
    // The trailing extension of the last part, dot included (".bak" of "Props/x.json.bak"),
    // or "" when there is none.
    static std::string_view Extension(std::string_view path);
    // The path without its trailing extension only: "Props/x.json.bak" -> "Props/x.json".
    static std::string_view WithoutExtension(std::string_view path);
    // A name under a folder: ("Sounds", "Clap") -> "Sounds/Clap"; "" is the root.
    static std::string Join(std::string_view folder, std::string_view name);
    // The path as a log line can show it: control bytes (a NUL among them) as \xNN.
    static std::string Printable(std::string_view path);
};

}  // namespace engine
