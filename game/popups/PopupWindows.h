#pragma once

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The common popups that boot does not preload (the settings window, the rating prompt and its
// feedback window), registered for their templates; the window manager makes each on its first
// show.
class PopupWindows final {
public:
    PopupWindows() = delete;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace hushvale
