#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"

namespace hushvale {

class BaseCharactor;
struct TutorialTaskConfig;

// The first matches' tasks, one at a time, in the configuration's order: take a room, then
// own props of a kind at a level. A done task waits for its award to be collected; each award
// pays its special coins once for life. Every match starts again from the first task (awards
// already paid pay nothing), until the whole list has been done once: then the tutorial is
// over for good and never shows again. On the match controller's object.
class TutorialTaskController final : public engine::Component {
public:
    // At every survivor match start, once the HUD is up.
    void Init();
    // Shows the first task not done this match; false (and the tutorial over) when none is left.
    bool CheckNextTutorial();
    void CheckCurrentFinished();
    void OnTaskAwardGot();
    void OnBuildOrUpgradeFinished();

    bool IsFinished() const { return isFinished; }
    const TutorialTaskConfig* CurrentTask() const { return mCurrentTaskConfig; }
    bool IsAwardWaiting() const { return !isCurrentAwardGot; }

protected:
    void Awake() override;

private:
    bool IsDone(const TutorialTaskConfig& task) const;

    engine::Handle<BaseCharactor> mainCharactor;
    bool isFinished = false;
    bool isCurrentAwardGot = true;
    // Points into the configuration, which outlives every match.
    const TutorialTaskConfig* mCurrentTaskConfig = nullptr;
    std::vector<int32_t> tutorialRecord;
    engine::Connection m_buildWatch;
};

}  // namespace hushvale
