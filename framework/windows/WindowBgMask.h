#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace framework {

class Qir_AWindow;

// The full-screen image behind a window that swallows every touch behind it.
class WindowBgMask final {
public:
    static constexpr std::string_view kObjectName = "_WindowBg";

    WindowBgMask() = delete;

    // Adds the mask the window's mode asks for, unless it has one or asks for none.
    static void AddFor(Qir_AWindow& window);
    // The target's "_WindowBg" descendant if it has one (isNew false), else a new one
    // under its lowest-order canvas, drawn beneath its siblings: black, with alpha 0
    // when transparent or `alpha` otherwise. Null for a destroyed target.
    static engine::GameObject* AddBgColliderToTarget(engine::GameObject& target, bool isTransparent,
                                                     bool& isNew, float alpha);

private:
    static engine::GameObject* FindDescendant(engine::GameObject& target, std::string_view name);
    static engine::GameObject& MaskParent(engine::GameObject& target);
};

}  // namespace framework
