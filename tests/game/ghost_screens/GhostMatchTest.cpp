/*
 * Brings a booted game into a ghost match and gives the tests short ways to its windows, widgets
 * and clock. The constructor plays the whole lead-in and returns when the ghost has come out or
 * the wait for it has ended. The accessors look their object up on each call and keep no pointer,
 * so they need the match and its windows to exist at that moment.
 */
#include "GhostMatchTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameData.h"
#include "game/data/GameSaveController.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghost_screens/Panel_GhostSkill.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"

namespace ghost_screens_test {
namespace {

constexpr double kGhostOutSeconds = 40.0;
// One second more than the video's countdown, so a video left to run can close before the wait
// gives up.
constexpr double kAdSeconds = hushvale::Panel_SimulatedAd::kCountdownSeconds + 1.0;

}  // namespace

// The steps build on one another and must stay in this order. They use EXPECT because ASSERT
// returns from the function, which a constructor does not allow.
GhostMatchTest::GhostMatchTest() {
    EXPECT_TRUE(script.Classic().WaitForBoot());
    EXPECT_TRUE(script.GrantGhostMode());
    EXPECT_TRUE(script.ChooseTheGhostSide());
    EXPECT_TRUE(script.StartGhostMatch());
    bool out = false;
    // The handler writes to out by reference; watch is declared after out and is therefore
    // destroyed before it.
    const engine::Connection watch = hushvale::GameResponse::OnGhostMoveOut.Subscribe([&out] { out = true; });
    EXPECT_TRUE(driver.RunUntil([&out] { return out; }, kGhostOutSeconds));
}

GhostMatchTest::~GhostMatchTest() {
    // Availability is static and outlives the fixture, so a test that switched videos off must not
    // pass that on to the next.
    hushvale::AdMgr::SetAdsAvailable(true);
}

hushvale::MainGhostController& GhostMatchTest::Ghost() const {
    return *hushvale::GhostPlayScript::Ghost();
}

hushvale::Panel_GhostProp& GhostMatchTest::PropWindow() const {
    return *framework::UIManager::Instance()->GetWindow<hushvale::Panel_GhostProp>();
}

hushvale::Panel_GhostSkill& GhostMatchTest::SkillWindow() const {
    return *framework::UIManager::Instance()->GetWindow<hushvale::Panel_GhostSkill>();
}

hushvale::GameData& GhostMatchTest::Save() const {
    return hushvale::GameSaveController::Instance()->GData();
}

engine::GameObject& GhostMatchTest::Part(const std::string& path) const {
    engine::GameObject* found = driver.FindUi(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

engine::Button* GhostMatchTest::Button(const std::string& path) const {
    return Part(path).GetComponent<engine::Button>();
}

engine::Image* GhostMatchTest::Image(const std::string& path) const {
    return Part(path).GetComponent<engine::Image>();
}

bool GhostMatchTest::Press(const std::string& path) {
    return driver.ClickUi(path);
}

void GhostMatchTest::GameSeconds(double seconds) {
    const double end = m_engine.time().timeAsDouble() + seconds;
    // The goal is on the game clock, the limit on the driver's: 10 game seconds may take up to 21,
    // after which a held clock ends the wait.
    driver.RunUntil([this, end] { return m_engine.time().timeAsDouble() >= end; }, seconds * 2.0 + 1.0);
}

void GhostMatchTest::WatchAdToTheEnd() {
    // The video must be seen open first, otherwise "not shown" would already be true before it
    // appeared.
    ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_SimulatedAd"); }, 1.0));
    ASSERT_TRUE(
        driver.RunUntil([] { return !hushvale::PlayScript::Shown("Panel_SimulatedAd"); }, kAdSeconds));
}

void GhostMatchTest::CloseAdEarly() {
    ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_SimulatedAd"); }, 1.0));
    driver.Seconds(1.0);
    ASSERT_TRUE(driver.ClickUi("Panel_SimulatedAd/Card/CloseBtn"));
    ASSERT_TRUE(driver.RunUntil([] { return !hushvale::PlayScript::Shown("Panel_SimulatedAd"); }, 1.0));
}

}  // namespace ghost_screens_test
