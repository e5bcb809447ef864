#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

class Panel_Game;
struct TutorialTaskConfig;

// The HUD's task line of the first matches: the task on display, its award button (in
// progress until the task is done, then "Collect"), and the award's number rising from the
// button once paid. It follows the tutorial's notifications, only while the player plays a
// survivor, and hides at every match start until a task is shown.
class TutorialTaskLine final : public engine::Component {
public:
    static constexpr std::string_view kAllDoneTip = "You have completed all the tasks, please start to enjoy the game";
    static constexpr float kAwardRise = 50.0f;  // canvas units
    static constexpr float kAwardRiseSeconds = 1.0f;
    static constexpr float kAwardGrowSeconds = 0.5f;
    static constexpr float kAwardShrinkSeconds = 0.5f;

    static void Register(engine::ComponentRegistry& registry);

    bool IsShown() const;
    bool IsAwardWaiting() const;
    bool IsAwardFlying() const;
    engine::Button* AwardButton() const;

protected:
    void Awake() override;

private:
    void Subscribe();
    void Show(bool shown);
    void ShowTask(const TutorialTaskConfig& task);
    void ShowCollectState(bool collect);
    void OnClickAward();
    void OnAllFinished();
    void FlyAward(int amount);
    void StopAwardFly();

    engine::Handle<Panel_Game> hud;
    engine::Handle<engine::GameObject> mTutorialRoot;
    engine::Handle<engine::Text> mTutorialContent;
    engine::Handle<engine::Button> mTutorialAwardBtn;
    engine::Handle<engine::GameObject> mTutorialUnFinishedText;
    engine::Handle<engine::GameObject> mTutorialFinishedText;
    engine::Handle<engine::GameObject> mAwardFlyObj;
    engine::Handle<engine::Text> mAwardText;
    engine::Vector3 mAwardFlyObjOriginPos;
    engine::Sequence m_awardFly;
};

}  // namespace hushvale
