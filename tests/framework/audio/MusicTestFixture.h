#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "framework/audio/QirMusicMgr.h"
#include "support/TempDirectory.h"

namespace music_test {

using Kind = engine::NullAudioBackend::Record::Kind;

constexpr double kFrame = 0.1;
constexpr double kShortClip = 0.25;  // ends in the third frame after it starts
constexpr double kLoopClip = 1.2;
constexpr double kMusicClip = 5.0;
// Over a megabyte, as the game's tracks are: played from its file, not decoded.
constexpr double kStreamedMusicClip = 12.5;

inline const std::string kSelect = "CommonSelect #1";
inline const std::string kChoose = "choose";
inline const std::string kSteps = "鬼脚步";
inline const std::string kLobby = "GameMusic #2";
inline const std::string kLevels = "GameMusic #1";

// A run over a throw-away resource root holding clips like the game's, with the null
// back end recording what plays. The root is unique per run: other checkouts may run the
// same test at the same moment on one machine.
class MusicTest : public ::testing::Test {
protected:
    MusicTest();

    // Writes "<path>.wav" under the resource root: a tone lasting `seconds`.
    void AddClip(const std::string& path, double seconds) const;
    framework::QirMusicMgr& mgr() { return *framework::QirMusicMgr::Instance(); }
    engine::NullAudioBackend& recorder() { return *engine::AudioDevice::Of(m_engine).recorder(); }
    size_t Starts(const std::string& clip) { return recorder().CountOf(Kind::Start, clip); }
    void Frames(int n);

    engine::test::TempDirectory m_root;
    engine::Engine m_engine;
};

}  // namespace music_test
