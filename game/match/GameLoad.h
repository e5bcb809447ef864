#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace hushvale {

// The start of every run: brings the services up in a fixed order, one step a frame, and
// opens the main menu.
class GameLoad final : public engine::Component {
public:
    // The main menu is up (the start-up benchmark and the tests wait for it).
    static inline engine::Event<> OnBootFinished;

    bool IsFinished() const { return m_finished; }

protected:
    void Start() override;

private:
    engine::Routine Boot();
    void StartServices();
    void PreloadWindows();
    void StartAudioAndCameras();
    void OpenMainMenu();
    engine::GameObject* Clone(std::string_view templatePath);

    bool m_finished = false;
};

}  // namespace hushvale
