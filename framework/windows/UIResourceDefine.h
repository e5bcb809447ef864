#pragma once

#include <string_view>

namespace framework {

// Where window templates come from. The engine has no object tags, so no canvas is
// kept from being taken as the UI root.
struct UIResourceDefine final {
    // False: no window class has a template path, so no window can be created.
    static inline bool usePathAttribute = true;
    static constexpr std::string_view uiRootTemplatePath = "UI/Prefabs/Common/UI Root";
};

}  // namespace framework
