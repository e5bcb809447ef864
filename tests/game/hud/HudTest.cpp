/*
 * Sets up a match room with its owner, shows the HUD over it, and gives tests helpers to act on it
 * and read it back. The constructor prepares process-wide state; a test then calls OpenHud, which
 * fills the room, player and HUD pointers that helpers such as Tap, Door and Label dereference
 * without a check. Taps go out as GameResponse events, as a click on a place would, and results
 * are read from labels, windows, the save and the audio recorder. Helpers that need an object
 * throw std::logic_error when it is absent, which ends the test there.
 */
#include "HudTest.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FrameDriver.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/UiComponentTypes.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/data/ResourceSources.h"
#include "game/hud/BuildItemUI.h"
#include "game/hud/BuildPanel.h"
#include "game/hud/Panel_AngelShieldPop.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/Panel_Tip.h"
#include "game/presentation/GameEffController.h"
#include "game/services/ADMediation_SDK.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hud_test {
namespace {

using engine::NullAudioBackend;

// The X-door room with more build places: (1,4), (1,3) to (5,3) and (1,2).
world_test::RoomFixture HudRoom() {
    world_test::RoomFixture room = world_test::XDoorRoom();
    // The strings run from the top row down, so the first is y = 5 and the last y = 0. The P at
    // column 1 of the second string is therefore (1,4), the fixture's kPlace.
    room.marks = {".......", ".P.SB..", ".PPPPP.", ".P.....", "..LD...", "..F...."};
    return room;
}

void RegisterOnce() {
    // A function-local static is initialised once per process, so fixtures after the first skip
    // the registrations.
    static const bool registered = [] {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        framework::UiComponentTypes::EnsureRegistered();
        hushvale::LocalizationText::Register(registry);
        hushvale::Panel_Game::Register(registry);
        hushvale::Panel_RebirthPop::Register(registry);
        hushvale::Panel_AngelShieldPop::Register(registry);
        hushvale::Panel_Tip::Register(registry);
        return true;
    }();
    (void)registered;
}

}  // namespace

HudTest::HudTest() {
    RegisterOnce();
    // The factory goes in before anything here asks for the save, so the save is built on a memory
    // store.
    hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    hushvale::AdMgr::SetAdsAvailable(true);
    hushvale::ADMediation_SDK::Instance()->InitSDKManager({});  // as the boot does
    hushvale::GameEffController::Instance();
    // The texts as the player reads them: a missing table would make every text empty.
    hushvale::LocalizationMgr::InitData(hushvale::ResourceSources::Bytes(m_engine));
}

HudTest::~HudTest() {
    // Ads and language are static settings that outlive the fixture. Without this reset, a test
    // that turns ads off or changes language would alter the tests that run after it.
    hushvale::AdMgr::SetAdsAvailable(true);
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_english);
}

// The order matters: the purse is filled and the room taken before the HUD is shown, so the HUD
// finds both when it opens. With OpenHud(7, 2) the coin label reads 7 without any coin event being
// raised by the test.
void HudTest::OpenHud(int coins, int power) {
    m_room = &BuildRoom(HudRoom());
    m_player = &SpawnPlayer({1.5f, 2.5f});
    m_player->SetCoin(coins);
    m_player->SetPower(power);
    hushvale::GameMain::Instance()->SetMineManCharactor(m_player);
    if (!m_player->AttachRoom(*m_room)) throw std::logic_error("the player could not take the room");
    // Made after any configuration patch: entries keep the records they show.
    framework::UIManager& ui = *framework::UIManager::Instance();
    ui.PreLoadWindow<hushvale::Panel_RebirthPop>();
    ui.PreLoadWindow<hushvale::Panel_AngelShieldPop>();
    m_hud = ui.ShowWindow<hushvale::Panel_Game>(false);
    if (!m_hud) throw std::logic_error("the HUD's template did not load");
    // One frame passes before the test goes on, so work the HUD leaves to its first frame is done.
    Frames(1);
}

hushvale::Panel_Game& HudTest::Hud() const {
    return *m_hud;
}

// Searches the panels in order and returns the first entry with that prop name.
hushvale::BuildItemUI& HudTest::BuildEntry(std::string_view propName) const {
    for (const auto& panel : m_hud->BuildPanels()) {
        for (const auto& item : panel->Items()) {
            if (item->BuildPropName() == propName) return *item.Get();
        }
    }
    throw std::logic_error("no build entry for " + std::string(propName));
}

void HudTest::Tap(engine::Vector3 cell) {
    hushvale::UpLevelPlaceObj& place = PlaceAt(cell);
    // Whether the place is occupied decides the event: an empty one asks for a build, an occupied
    // one for an upgrade. A second Tap on the same cell after a successful build is thus an
    // upgrade request.
    if (place.CheckEmpty())
        hushvale::GameResponse::OnBuildPropOnUpLevelPlace.Raise(m_room, &place);
    else
        hushvale::GameResponse::OnUpGradePropOnUpLevelPlace.Raise(m_room, &place);
}

void HudTest::TapDoor() {
    Tap(m_room->DoorObjTilePos());
}

hushvale::DoorPropObj& HudTest::Door() const {
    // The cast gives null both for a missing door and for an object of another type, so one check
    // covers the two.
    auto* door = dynamic_cast<hushvale::DoorPropObj*>(m_room->DoorObj());
    if (!door) throw std::logic_error("the room has no door");
    return *door;
}

hushvale::GameData& HudTest::Save() const {
    return hushvale::GameSaveController::Instance()->GData();
}

size_t HudTest::Plays(std::string_view clip) const {
    const NullAudioBackend* recorder =
        engine::AudioDevice::Of(const_cast<engine::Engine&>(m_engine)).recorder();
    // Without a recorder the count is 0, the same answer as for a clip that never started.
    return recorder ? recorder->CountOf(NullAudioBackend::Record::Kind::Start, clip) : 0;
}

hushvale::Panel_SimulatedAd* HudTest::ShownAd() const {
    auto* ad = framework::UIManager::Instance()->GetWindow<hushvale::Panel_SimulatedAd>();
    // The window may exist while hidden, so being registered with the UIManager is not enough to
    // count as shown.
    return ad && ad->IsShown() ? ad : nullptr;
}

// Frames, not game seconds: under a paused match game time does not move.
void HudTest::RealSeconds(double seconds) {
    // Rounds to the nearest frame because the division can land just under a whole number, and
    // truncating would then drop a frame. With frames of 0.02 s, 1.5 s would give 75.
    engine::HeadlessDriver(m_engine, kFrameSeconds).RunFrames(std::lround(seconds / kFrameSeconds));
}

void HudTest::WatchAdToTheEnd() {
    // The extra second carries the run clearly past the end of the countdown.
    RealSeconds(hushvale::Panel_SimulatedAd::kCountdownSeconds + 1.0);
}

void HudTest::CloseAdEarly() {
    if (hushvale::Panel_SimulatedAd* ad = ShownAd()) ad->OnClickCloseBtn();
    Frames(1);
}

std::string HudTest::Tip() const {
    // A hidden tip reads as an empty string, even if its label still holds the last news.
    return m_hud->IsTipShown() ? m_hud->TipText() : std::string();
}

std::string HudTest::Label(std::string_view path) const {
    const engine::Transform* found = m_hud->transform().Find(path);
    // A missing object and an object without a Text component both end in the exception below, so
    // a mistyped path cannot pass for an empty label.
    const engine::Text* label = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) throw std::logic_error("no label at " + std::string(path));
    return label->text();
}

std::string HudTest::CommonTip() const {
    auto* tip = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Tip>();
    const engine::Text* label = tip && tip->IsTipRunning() ? tip->TipText() : nullptr;
    return label ? label->text() : std::string();
}

// Looks the key up in the current language, so expectations follow the table and not a fixed
// English wording.
std::string HudTest::Text(std::string_view key) {
    return hushvale::LocalizationMgr::GetString(key);
}

}  // namespace hud_test
