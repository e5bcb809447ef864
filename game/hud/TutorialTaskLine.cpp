/*
 * Runs one HUD line from GameResponse events. Awake wires the award button and the events once;
 * after that the handlers switch scene objects and texts. Paying an award takes two steps: a click
 * only raises a request event, and the number flies when the success event comes back with an
 * amount. No separate state flags are kept: whether the line is shown, an award waits or a number
 * flies is read back from the objects themselves.
 */
#include "game/hud/TutorialTaskLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/TaskConfig.h"
#include "game/hud/Panel_Game.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

constexpr std::string_view kCollectSound = "GetPrize #1";

// A missing match counts as not playing a survivor, so tutorial events raised then leave the line
// alone. The handlers ask at each event, because the side can differ from match to match.
bool PlaysSurvivor() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match && match->IsManControl();
}

}  // namespace

void TutorialTaskLine::Register(engine::ComponentRegistry& registry) {
    registry.Register<TutorialTaskLine>("TutorialTaskLine")
        .Field("hud", &TutorialTaskLine::hud)
        .Field("mTutorialRoot", &TutorialTaskLine::mTutorialRoot)
        .Field("mTutorialContent", &TutorialTaskLine::mTutorialContent)
        .Field("mTutorialAwardBtn", &TutorialTaskLine::mTutorialAwardBtn)
        .Field("mTutorialUnFinishedText", &TutorialTaskLine::mTutorialUnFinishedText)
        .Field("mTutorialFinishedText", &TutorialTaskLine::mTutorialFinishedText)
        .Field("mAwardFlyObj", &TutorialTaskLine::mAwardFlyObj)
        .Field("mAwardText", &TutorialTaskLine::mAwardText);
}

void TutorialTaskLine::Awake() {
    // Taken before any flight moves the object: FlyAward puts the number back here and measures
    // the rise from it.
    if (engine::GameObject* fly = mAwardFlyObj.Get()) mAwardFlyObjOriginPos = fly->transform().localPosition();
    if (engine::Button* award = mTutorialAwardBtn.Get())
        award->onClick().Subscribe(*this, [this] { OnClickAward(); });
    Subscribe();
    Show(false);
    StopAwardFly();
}

void TutorialTaskLine::Subscribe() {
    // This handler has no PlaysSurvivor check, so what the last match left on screen is cleared
    // whichever side the player takes next.
    GameResponse::OnBeforeStartGame.Subscribe(*this, [this] {
        Show(false);
        StopAwardFly();
    });
    GameResponse::OnTutorialTaskNeedShow.Subscribe(*this, [this](bool shown) {
        if (PlaysSurvivor()) Show(shown);
    });
    GameResponse::OnCurrentTutorialShow.Subscribe(*this, [this](const TutorialTaskConfig& task) {
        if (PlaysSurvivor()) ShowTask(task);
    });
    GameResponse::OnUserTutorialFinished.Subscribe(*this, [this] {
        if (PlaysSurvivor()) ShowCollectState(true);
    });
    GameResponse::OnUserAllTutorialFinished.Subscribe(*this, [this] {
        if (PlaysSurvivor()) OnAllFinished();
    });
    GameResponse::OnUserGotTutorialAwardSucceed.Subscribe(*this, [this](int amount) {
        if (PlaysSurvivor()) FlyAward(amount);
    });
}

bool TutorialTaskLine::IsShown() const {
    const engine::GameObject* root = mTutorialRoot.Get();
    return root && root->activeInHierarchy();
}

// The button's interactable flag doubles as the "task done, award not collected" state.
// ShowCollectState is what sets it, so code that changes the flag elsewhere would change this
// answer too.
bool TutorialTaskLine::IsAwardWaiting() const {
    const engine::Button* award = mTutorialAwardBtn.Get();
    return IsShown() && award && award->interactable();
}

engine::Button* TutorialTaskLine::AwardButton() const {
    return mTutorialAwardBtn.Get();
}

// The number is active from FlyAward until the closing callback or StopAwardFly hides it, so its
// own active flag tells whether a flight runs.
bool TutorialTaskLine::IsAwardFlying() const {
    const engine::GameObject* fly = mAwardFlyObj.Get();
    return fly && fly->activeSelf();
}

void TutorialTaskLine::Show(bool shown) {
    SetShown(mTutorialRoot, shown);
}

void TutorialTaskLine::ShowTask(const TutorialTaskConfig& task) {
    Show(true);
    if (engine::Text* content = mTutorialContent.Get()) content->SetText(LocalizationMgr::GetString(task.description));
    // Takes back the finished look and the clickable button that the previous task may have left.
    ShowCollectState(false);
}

void TutorialTaskLine::ShowCollectState(bool collect) {
    SetShown(mTutorialUnFinishedText, !collect);
    SetShown(mTutorialFinishedText, collect);
    if (engine::Button* award = mTutorialAwardBtn.Get()) award->SetInteractable(collect);
}

// Pays nothing itself. The amount arrives later with OnUserGotTutorialAwardSucceed, which starts
// the flight.
void TutorialTaskLine::OnClickAward() {
    if (!IsAwardWaiting()) return;
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(kCollectSound);
    GameResponse::OnUserClickGotTutorialAward.Raise();
}

void TutorialTaskLine::OnAllFinished() {
    if (Panel_Game* window = hud.Get()) window->ShowTip(LocalizationMgr::GetString(kAllDoneTip));
}

void TutorialTaskLine::FlyAward(int amount) {
    engine::GameObject* fly = mAwardFlyObj.Get();
    if (!fly) return;
    // The earlier sequence has to end before the object is reused, or its closing callback would
    // hide the new number halfway.
    StopAwardFly();
    if (engine::Text* text = mAwardText.Get()) text->SetText("+" + std::to_string(amount));
    engine::Transform& flying = fly->transform();
    flying.SetLocalPosition(mAwardFlyObjOriginPos);
    // Starts at nothing so that the first half second can grow it to full size.
    flying.SetLocalScale(engine::Vector3::Zero());
    fly->SetActive(true);
    // The callback runs later, when the object may be gone, so it holds a handle and checks it
    // instead of keeping the raw pointer.
    const engine::Handle<engine::GameObject> flyHandle(fly);
    m_awardFly = engine::Tween::NewSequence();
    // The rise fills 0 to 1 s, the growth inserted at 0 overlaps it until 0.5 s, and the shrink
    // appended after the rise runs from 1 to 1.5 s, followed by the callback. From an origin y of
    // 20 the number stops at 70.
    m_awardFly.Append(engine::Tween::LocalMoveY(flying, mAwardFlyObjOriginPos.y + kAwardRise, kAwardRiseSeconds))
        .Insert(0.0f, engine::Tween::Scale(flying, 1.0f, kAwardGrowSeconds))
        .Append(engine::Tween::Scale(flying, 0.0f, kAwardShrinkSeconds))
        .AppendCallback([flyHandle] {
            if (engine::GameObject* done = flyHandle.Get()) done->SetActive(false);
        })
        .SetTarget(*fly);
}

// Hides the number here because a killed sequence does not reach the callback that would do it.
// Awake calls this too, before any sequence has been made.
void TutorialTaskLine::StopAwardFly() {
    m_awardFly.Kill();
    SetShown(mAwardFlyObj, false);
}

}  // namespace hushvale
