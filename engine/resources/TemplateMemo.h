#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class ComponentRegistry;
class Template;

// Templates decoded once per process and copied for every later load of the same file: for a
// run that boots many engines over the same files (the simulator plays each match in an engine
// of its own). Off until switched on: a file changed while the process runs is not read again.
// Safe on any thread.
class TemplateMemo final {
public:
    TemplateMemo() = delete;

    static void SwitchOn();
    static bool IsOn();
    // A copy of what `file` decoded to against `registry`, named `path`; null when it was not
    // remembered (or the memo is off).
    static std::unique_ptr<Template> Copy(const std::filesystem::path& file, const ComponentRegistry& registry,
                                          std::string_view path);
    static void Remember(const std::filesystem::path& file, const ComponentRegistry& registry, const Template& decoded);
    // Forgets every template and switches the memo off.
    static void Reset();
};

}  // namespace engine
