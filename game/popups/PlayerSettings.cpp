/*
 * Keeps the player's volume, language and window choices in the save's preference store and
 * applies them to the engine. Setters write to the store first, then apply by reading it back, so
 * the store is the one source for volume and language. The window works the other way round: it is
 * changed first, and KeepWindow records what it reports. OnChanged tells listeners after each
 * change.
 */
#include "game/popups/PlayerSettings.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/WindowControl.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

engine::AudioGroup GroupOf(PlayerSettings::Channel channel) {
    return channel == PlayerSettings::Channel::Music ? engine::AudioGroup::Music : engine::AudioGroup::Effects;
}

}  // namespace

// Muting gives 0 without touching percent, so the old level returns on unmuting. Half of
// kFullVolumePercent gives 0.5; the casts keep the division from rounding down to 0.
float PlayerSettings::Volume::Share() const {
    return muted ? 0.0f : static_cast<float>(percent) / static_cast<float>(kFullVolumePercent);
}

void PlayerSettings::OnInit() {
    engine::WindowControl& window = engine::WindowControl::Of(engine());
    // Watching the window itself also records changes that did not come through SetFullscreen.
    m_windowWatch = window.OnChanged().Subscribe([this] { KeepWindow(); });
}

engine::PreferenceStore* PlayerSettings::Store() const {
    GameSaveController* save = GameSaveController::Instance();
    return save ? &save->Store() : nullptr;
}

std::string_view PlayerSettings::VolumeKey(Channel channel) {
    return channel == Channel::Music ? kMusicVolumeKey : kSoundVolumeKey;
}

std::string_view PlayerSettings::MutedKey(Channel channel) {
    return channel == Channel::Music ? kMusicMutedKey : kSoundMutedKey;
}

PlayerSettings::Volume PlayerSettings::volume(Channel channel) const {
    const engine::PreferenceStore* store = Store();
    if (!store) return {};
    const int percent = store->GetInt(VolumeKey(channel), kFullVolumePercent);
    // Clamped on reading as well as on writing, so an out-of-range number in the store cannot
    // reach the audio device: -5 is read as 0.
    return {std::clamp(percent, 0, kFullVolumePercent), store->GetInt(MutedKey(channel), 0) != 0};
}

void PlayerSettings::SetVolume(Channel channel, Volume volume) {
    volume.percent = std::clamp(volume.percent, 0, kFullVolumePercent);
    if (engine::PreferenceStore* store = Store()) {
        store->SetInt(VolumeKey(channel), volume.percent);
        store->SetInt(MutedKey(channel), volume.muted ? 1 : 0);
    }
    // Has to follow the writes, because ApplyVolume reads the level from the store and would
    // otherwise apply the old one.
    ApplyVolume(channel);
    OnChanged.Raise();
}

// No value means the system's language is followed; ApplyLanguage then asks LocalizationMgr to
// check it.
std::optional<LanguageName> PlayerSettings::language() const {
    const engine::PreferenceStore* store = Store();
    if (!store) return std::nullopt;
    return ParseEnum<LanguageName>(store->GetString(kLanguageKey, kFollowSystem));
}

void PlayerSettings::SetLanguage(std::optional<LanguageName> language) {
    if (engine::PreferenceStore* store = Store())
        store->SetString(kLanguageKey, language ? EnumName(*language) : kFollowSystem);
    ApplyLanguage();
    OnChanged.Raise();
}

bool PlayerSettings::fullscreen() const {
    return engine::WindowControl::Of(engine()).fullscreen();
}

void PlayerSettings::SetFullscreen(bool fullscreen) {
    // Kept by KeepWindow once the window says it changed.
    engine::WindowControl::Of(engine()).SetFullscreen(fullscreen);
    // KeepWindow raises this too when the window reports the change, so listeners must cope with
    // being called twice for one switch.
    OnChanged.Raise();
}

void PlayerSettings::Apply() {
    ApplyVolume(Channel::Music);
    ApplyVolume(Channel::Sound);
    ApplyLanguage();
    const engine::PreferenceStore* store = Store();
    if (!store) return;
    engine::WindowControl& window = engine::WindowControl::Of(engine());
    // Read before the window is touched: a change reported by SetWindowedSize runs KeepWindow,
    // which would overwrite a stored 1 with the current windowed state.
    const bool fullscreen = store->GetInt(kFullscreenKey, 0) != 0;
    window.SetWindowedSize({store->GetInt(kWindowWidthKey, 0), store->GetInt(kWindowHeightKey, 0)});
    window.SetFullscreen(fullscreen);
}

void PlayerSettings::ApplyVolume(Channel channel) const {
    engine::AudioDevice::Of(engine()).SetGroupVolume(GroupOf(channel), volume(channel).Share());
}

void PlayerSettings::ApplyLanguage() const {
    if (const std::optional<LanguageName> chosen = language())
        LocalizationMgr::SetLanguage(*chosen);
    else
        LocalizationMgr::CheckSystemLanguage();
}

// Saves the windowed size beside the fullscreen flag, so that Apply can restore both.
void PlayerSettings::KeepWindow() {
    engine::PreferenceStore* store = Store();
    if (!store) return;
    const engine::WindowControl& window = engine::WindowControl::Of(engine());
    store->SetInt(kFullscreenKey, window.fullscreen() ? 1 : 0);
    store->SetInt(kWindowWidthKey, window.windowedSize().width);
    store->SetInt(kWindowHeightKey, window.windowedSize().height);
    OnChanged.Raise();
}

}  // namespace hushvale
