#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/demos/GhostPlayScript.h"
#include "support/BootedSession.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace hushvale {
class GameData;
class MainGhostController;
class Panel_GhostProp;
class Panel_GhostSkill;
}  // namespace hushvale

namespace ghost_screens_test {

// A booted game with ghost mode open and unlocked, played from the menu into a ghost-mode
// match whose ghost has come out; every press goes through the engine's input.
class GhostMatchTest : public ::testing::Test, protected hushvale::test::BootedSession {
protected:
    GhostMatchTest();
    ~GhostMatchTest() override;

    hushvale::MainGhostController& Ghost() const;
    hushvale::Panel_GhostProp& PropWindow() const;
    hushvale::Panel_GhostSkill& SkillWindow() const;
    hushvale::GameData& Save() const;
    engine::GameObject& Part(const std::string& path) const;
    engine::Button* Button(const std::string& path) const;
    engine::Image* Image(const std::string& path) const;
    bool Press(const std::string& path);
    // Game time, for the cooldowns (real time runs on while a popup holds the match).
    void GameSeconds(double seconds);
    void WatchAdToTheEnd();
    void CloseAdEarly();

    hushvale::GhostPlayScript script{driver};
};

}  // namespace ghost_screens_test
