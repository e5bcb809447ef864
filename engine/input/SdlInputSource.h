#pragma once

#include <memory>

#include "engine/input/PointerMapping.h"

union SDL_Event;

namespace engine {

class Input;

// Feeds SDL's keyboard, mouse, touch and game-controller events into an Input. Opens
// game controllers as SDL reports them (those connected at start included) and closes
// them when they go. Mouse events SDL makes up from touches are ignored: the touches
// themselves arrive as fingers.
class SdlInputSource final {
public:
    explicit SdlInputSource(Input& input);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // The window keeps this current as it is resized or moves between displays.
    void SetMapping(const PointerMapping& mapping);
    void Handle(const SDL_Event& event);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
