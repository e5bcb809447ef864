#pragma once

#include <concepts>
#include <optional>
#include <string_view>

namespace framework {

// A window class names its template by a static member:
//     static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Main/Panel_Main";
template <class T>
concept DeclaresUIResPath = requires {
    { T::kUIResPath } -> std::convertible_to<std::string_view>;
};

struct UIResPathAttribute final {
    // None when the class declares no path.
    template <class T>
    static std::optional<std::string_view> PathOf() {
        if constexpr (DeclaresUIResPath<T>) {
            return std::string_view(T::kUIResPath);
        } else {
            return std::nullopt;
        }
    }
};

}  // namespace framework
