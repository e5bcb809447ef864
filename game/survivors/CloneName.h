#pragma once

#include <string>
#include <string_view>

namespace hushvale {

// A look's state is named like its template's root; the copy carries the clone suffix.
inline std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view kCloneSuffix = "(Clone)";
    if (name.ends_with(kCloneSuffix)) name.resize(name.size() - kCloneSuffix.size());
    return name;
}

}  // namespace hushvale
