#pragma once

#include <optional>
#include <string>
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
    static constexpr int kDailyActivityEvents = 3;
    static constexpr float kDailyActivitySpacingSeconds = 30.0f;

    // The main menu is up (the start-up benchmark and the tests wait for it).
    static inline engine::Event<> OnBootFinished;
    // Raised instead, once, when the game cannot start (broken content, another copy
    // running): the text is the player's, in their language. No menu follows.
    static inline engine::Event<const std::string&> OnBootFailed;

    bool IsFinished() const { return m_finished; }
    // Empty unless the boot failed.
    const std::string& FailureMessage() const { return m_failure; }

protected:
    void Start() override;

private:
    engine::Routine Boot();
    void StartServices();
    void PreloadWindows();
    void StartAudioAndCameras();
    void OpenMainMenu();
    // A file that the game cannot start without, and what is wrong in it.
    struct Broken {
        std::string file;
        std::string fault;
    };
    std::optional<Broken> BrokenContent() const;
    // Stops the boot with the player's message: the key's text with {0} = `file`, and
    // the fault on a line of its own for whoever helps the player.
    void Fail(std::string_view key, const Broken& broken = {});
    engine::Routine SendDailyActivity();
    engine::GameObject* Clone(std::string_view templatePath);

    bool m_finished = false;
    std::string m_failure;
};

}  // namespace hushvale
