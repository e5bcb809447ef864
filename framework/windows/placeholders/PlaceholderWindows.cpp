/*
 * Drives both registration and preloading of the boot windows from one compile-time list of
 * classes, so the two cannot drift apart. Register fills whichever registry it is given,
 * EnsureRegistered does the same for the shared registry behind a run-once guard, and
 * PreLoadBootWindows hands each class to the UI manager.
 */
#include "framework/windows/placeholders/PlaceholderWindows.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/core/TypeName.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/placeholders/Panel_AngelShieldPop.h"
#include "framework/windows/placeholders/Panel_Finish.h"
#include "framework/windows/placeholders/Panel_Game.h"
#include "framework/windows/placeholders/Panel_GhostProp.h"
#include "framework/windows/placeholders/Panel_GhostSkill.h"
#include "framework/windows/placeholders/Panel_GhostUnLockTip.h"
#include "framework/windows/placeholders/Panel_GhostUpgradePop.h"
#include "framework/windows/placeholders/Panel_LifeStory.h"
#include "framework/windows/placeholders/Panel_Main.h"
#include "framework/windows/placeholders/Panel_Match.h"
#include "framework/windows/placeholders/Panel_NetError.h"
#include "framework/windows/placeholders/Panel_NetLoading.h"
#include "framework/windows/placeholders/Panel_OnlineExitGame.h"
#include "framework/windows/placeholders/Panel_OnlineKilledGame.h"
#include "framework/windows/placeholders/Panel_Pause.h"
#include "framework/windows/placeholders/Panel_RebirthPop.h"
#include "framework/windows/placeholders/Panel_Shop.h"
#include "framework/windows/placeholders/Panel_Stage.h"
#include "framework/windows/placeholders/Panel_Tip.h"
#include "framework/windows/placeholders/Panel_WatchAd2UnLockGhost.h"
#include "framework/windows/placeholders/Panel_WatchAd2UnLockOnline.h"

namespace framework {
namespace {

// Carries the classes purely as template parameters; each fold over the comma operator expands to
// one call per class.
template <class... Windows>
struct WindowList {
    static constexpr size_t kCount = sizeof...(Windows);

    static void Register(engine::ComponentRegistry& registry) {
        (registry.Register<Windows>(TypeName<Windows>()), ...);
    }
    // The comma operator evaluates left to right, so the order of the list is the order of
    // preloading: Panel_Main first, Panel_NetLoading last.
    static void PreLoad(UIManager& manager) { (manager.PreLoadWindow<Windows>(), ...); }
};

using BootWindows = WindowList<Panel_Main, Panel_Game, Panel_Match, Panel_Finish, Panel_Shop, Panel_Tip,
                               Panel_NetError, Panel_Pause, Panel_OnlineExitGame, Panel_OnlineKilledGame,
                               Panel_LifeStory, Panel_WatchAd2UnLockOnline, Panel_GhostSkill, Panel_GhostProp,
                               Panel_WatchAd2UnLockGhost, Panel_GhostUnLockTip, Panel_Stage, Panel_RebirthPop,
                               Panel_AngelShieldPop, Panel_GhostUpgradePop, Panel_NetLoading>;
// Stops the build when the list and the count published in the header disagree. Both are 21 now,
// so adding a class to the list means raising kBootWindowCount to 22.
static_assert(BootWindows::kCount == PlaceholderWindows::kBootWindowCount);

}  // namespace

// Keeps no record of earlier calls: each call registers the whole list again.
void PlaceholderWindows::Register(engine::ComponentRegistry& registry) {
    BootWindows::Register(registry);
}

void PlaceholderWindows::EnsureRegistered() {
    // The initializer of a function-local static runs on the first call only, and the language
    // makes concurrent first callers wait for it. The bool exists just to trigger that.
    static const bool registered = [] {
        Register(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}

void PlaceholderWindows::PreLoadBootWindows(UIManager& manager) {
    BootWindows::PreLoad(manager);
}

}  // namespace framework
