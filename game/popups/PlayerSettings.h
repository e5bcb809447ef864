#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "framework/core/SceneSingleton.h"
#include "game/match/GameEnums.h"

namespace engine {
class PreferenceStore;
}

namespace hushvale {

// The player's settings beyond the game's record: music and sound volumes with mute, the
// language (following the system's unless the player chose one), full screen and the window's
// size. Each change is kept in the preference store at once and applied at once: volumes to
// the audio device's groups, the language to every label (LocalizationMgr), the window through
// the engine's WindowControl. The boot applies what was kept (Apply). Main thread only.
class PlayerSettings final : public framework::SceneSingleton<PlayerSettings> {
public:
    static constexpr int kVolumeStepPercent = 10;
    static constexpr int kFullVolumePercent = 100;
    static constexpr std::string_view kMusicVolumeKey = "Settings_MusicVolume";
    static constexpr std::string_view kMusicMutedKey = "Settings_MusicMuted";
    static constexpr std::string_view kSoundVolumeKey = "Settings_SoundVolume";
    static constexpr std::string_view kSoundMutedKey = "Settings_SoundMuted";
    // A language's column name ("c_german"), or kFollowSystem.
    static constexpr std::string_view kLanguageKey = "Settings_Language";
    static constexpr std::string_view kFollowSystem = "system";
    static constexpr std::string_view kFullscreenKey = "Settings_Fullscreen";
    static constexpr std::string_view kWindowWidthKey = "Settings_WindowWidth";
    static constexpr std::string_view kWindowHeightKey = "Settings_WindowHeight";

    struct Volume {
        int percent = kFullVolumePercent;  // 0..100
        bool muted = false;
        // What the audio device plays the group at.
        float Share() const;
        bool operator==(const Volume&) const = default;
    };
    enum class Channel { Music, Sound };

    Volume volume(Channel channel) const;
    void SetVolume(Channel channel, Volume volume);
    // Nothing: the system's language.
    std::optional<LanguageName> language() const;
    void SetLanguage(std::optional<LanguageName> language);
    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);

    // Applies everything kept: at boot, once the save's store and the language table are up.
    void Apply();

    // Raised after any setting changed, for the rows that show them.
    static inline engine::Event<> OnChanged;

protected:
    void OnInit() override;

private:
    static std::string_view VolumeKey(Channel channel);
    static std::string_view MutedKey(Channel channel);
    engine::PreferenceStore* Store() const;
    void ApplyVolume(Channel channel) const;
    void ApplyLanguage() const;
    // The player toggled full screen with F11 or resized the window: kept for the next run.
    void KeepWindow();

    engine::Connection m_windowWatch;
};

}  // namespace hushvale
