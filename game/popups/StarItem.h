#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_WindowListener.h"

namespace engine {
class Button;
class ComponentRegistry;
class Image;
}  // namespace engine

namespace hushvale {

// One star of the rating prompt: pressing it tells its owner which star it is.
class StarItem final : public framework::Qir_WindowListener {
public:
    static void Register(engine::ComponentRegistry& registry);

    void OnWindowInit() override;

    engine::Image* StarImage() const { return m_image.Get(); }
    engine::Button* Button() const { return m_button.Get(); }

    int Id = 0;      // 1-based position
    int Suffix = 0;  // 0-based position
    std::function<void(StarItem&)> BtnHandler;

private:
    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::Button> m_button;
};

}  // namespace hushvale
