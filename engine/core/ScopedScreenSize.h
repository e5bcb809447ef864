#pragma once

#include "engine/core/Screen.h"

namespace engine {

// The screen size for a while (an off-screen frame, a test); the old size comes back after.
class ScopedScreenSize final {
public:
    ScopedScreenSize(int width, int height) : m_width(Screen::width()), m_height(Screen::height()) {
        Screen::SetSize(width, height);
    }
    ~ScopedScreenSize() { Screen::SetSize(m_width, m_height); }
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    int m_width;
    int m_height;
};

}  // namespace engine
