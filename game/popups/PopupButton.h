#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Button;
}

namespace framework {
class Qir_AWindow;
}

namespace hushvale {

// Wires a popup's button: a click plays the button's sound, then runs its action. While the
// window is locked (its show or hide is under way) a click does nothing, so a second tap on
// a closing popup never acts twice.
class PopupButton final {
public:
    PopupButton() = delete;

    // A missing button is reported with the window's name and left unwired.
    static void Bind(framework::Qir_AWindow& window, engine::Button* button, std::string_view sound,
                     std::function<void()> action);
    // What a click does, for keys that stand for a button.
    static void Press(const framework::Qir_AWindow& window, std::string_view sound,
                      const std::function<void()>& action);
};

}  // namespace hushvale
