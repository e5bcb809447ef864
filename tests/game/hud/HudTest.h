#pragma once

#include <string>
#include <string_view>

#include "EconomyTest.h"
#include "engine/core/Vector3.h"

namespace hushvale {
class BuildItemUI;
class DoorPropObj;
class GameData;
class Panel_Game;
class Panel_SimulatedAd;
}  // namespace hushvale

namespace hud_test {

// The match HUD over a room the player owns, with the shipped templates, an in-memory save
// and the stand-in advertisement. The room has seven free places: see HudRoom().
class HudTest : public economy_test::EconomyTest {
protected:
    static constexpr engine::Vector3 kPlace{1, 4, 0};
    static constexpr engine::Vector3 kOtherPlace{1, 3, 0};

    HudTest();
    ~HudTest() override;

    // The player's room with that purse, then the HUD shown over it (after any PatchConfig).
    void OpenHud(int coins = 0, int power = 0);
    hushvale::Panel_Game& Hud() const;
    hushvale::BuildItemUI& BuildEntry(std::string_view propName) const;
    // A tap on the place, as the place raises it.
    void Tap(engine::Vector3 cell);
    void TapDoor();
    hushvale::DoorPropObj& Door() const;
    hushvale::GameData& Save() const;
    // How often the clip started since the test began.
    size_t Plays(std::string_view clip) const;
    // The stand-in advertisement, once one is showing.
    hushvale::Panel_SimulatedAd* ShownAd() const;
    void WatchAdToTheEnd();
    void CloseAdEarly();
    // Game time stops under popups; the advertisement counts on real time.
    void RealSeconds(double seconds);
    // The HUD's own news line, and the common tip banner over every window.
    std::string Tip() const;
    std::string CommonTip() const;
    // The text of the label at that path under the HUD.
    std::string Label(std::string_view path) const;

public:
    static std::string Text(std::string_view key);

protected:
    hushvale::Panel_Game* m_hud = nullptr;
};

}  // namespace hud_test
