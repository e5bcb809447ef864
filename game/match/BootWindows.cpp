/*
 * Keeps the boot windows in one compile-time type list and derives everything from it:
 * registration, preloading, names, template paths and lookup by name. Because they share the list,
 * they also share its order. Show and Hide turn a name into a window class through ClassOf and
 * pass it to the UIManager. A new boot window is added to BootList, and kCount in the header rises
 * with it.
 */
#include "game/match/BootWindows.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/core/TypeName.h"
#include "framework/windows/Qir_WindowClass.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationText.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghost_screens/Panel_GhostSkill.h"
#include "game/ghost_screens/Panel_GhostUnLockTip.h"
#include "game/ghost_screens/Panel_GhostUpgradePop.h"
#include "game/ghost_screens/Panel_WatchAd2UnLockGhost.h"
#include "game/ghost_screens/Panel_WatchAd2UnLockOnline.h"
#include "game/hud/Panel_AngelShieldPop.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/menus/Panel_Finish.h"
#include "game/menus/Panel_LifeStory.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/menus/Panel_Shop.h"
#include "game/menus/Panel_Stage.h"
#include "game/popups/Panel_NetError.h"
#include "game/popups/Panel_NetLoading.h"
#include "game/popups/Panel_OnlineExitGame.h"
#include "game/popups/Panel_OnlineKilledGame.h"
#include "game/popups/Panel_Pause.h"
#include "game/popups/Panel_Tip.h"
#include "game/popups/PopupWindows.h"

namespace hushvale {
namespace {

// Each method expands the pack from left to right, so the order of the template arguments is the
// order of the work and of the returned lists.
template <class... Windows>
struct WindowList {
    static constexpr size_t kCount = sizeof...(Windows);

    static void Register(engine::ComponentRegistry& registry) { (RegisterOne<Windows>(registry), ...); }
    // A screen with template fields registers itself with them; one without is registered by name.
    template <class W>
    static void RegisterOne(engine::ComponentRegistry& registry) {
        // The choice is made at compile time by whether W::Register(registry) compiles. A screen
        // whose Register takes something else falls into the name branch without an error, and its
        // own Register is then not called.
        if constexpr (requires { W::Register(registry); })
            W::Register(registry);
        else
            registry.Register<W>(framework::TypeName<W>());
    }
    static void PreLoad(framework::UIManager& manager) { (manager.PreLoadWindow<Windows>(), ...); }
    static std::vector<std::string> Names() { return {framework::Qir_WindowClass::Of<Windows>().name()...}; }
    static std::vector<std::string> TemplatePaths() {
        std::vector<std::string> paths;
        const auto add = [&paths](const framework::Qir_WindowClass& window) {
            // A window without a resource path is left out, so this list can be shorter than
            // Names() and the two must not be paired by index.
            if (const auto path = window.resPath()) paths.emplace_back(*path);
        };
        (add(framework::Qir_WindowClass::Of<Windows>()), ...);
        return paths;
    }
    static const framework::Qir_WindowClass* ClassOf(std::string_view name) {
        const framework::Qir_WindowClass* found = nullptr;
        const auto match = [&found, name](const framework::Qir_WindowClass& window) {
            // The expansion cannot stop early, so the check on found keeps the first match while
            // the remaining windows are still visited.
            if (!found && window.name() == name) found = &window;
        };
        (match(framework::Qir_WindowClass::Of<Windows>()), ...);
        return found;
    }
};

using BootList = WindowList<Panel_Main, Panel_Game, Panel_Match, Panel_Finish, Panel_Shop, Panel_Tip,
                            Panel_NetError, Panel_Pause, Panel_OnlineExitGame, Panel_OnlineKilledGame,
                            Panel_LifeStory, Panel_WatchAd2UnLockOnline, Panel_GhostSkill, Panel_GhostProp,
                            Panel_WatchAd2UnLockGhost, Panel_GhostUnLockTip, Panel_Stage, Panel_RebirthPop,
                            Panel_AngelShieldPop, Panel_GhostUpgradePop, Panel_NetLoading>;
// Adding a 22nd window without raising kCount, or removing one without lowering it, stops the
// build here.
static_assert(BootList::kCount == BootWindows::kCount);

}  // namespace

// Also registers the popups and the localized text component, which are not entries of BootList;
// PreLoad and ClassOf do not cover them through this call.
void BootWindows::Register(engine::ComponentRegistry& registry) {
    BootList::Register(registry);
    PopupWindows::Register(registry);
    LocalizationText::Register(registry);
}

void BootWindows::EnsureRegistered() {
    // The initializer of a function-local static runs once, even when several threads arrive
    // together, and later calls skip it. Register itself has no such guard and registers again on
    // each call.
    static const bool registered = [] {
        Register(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}

void BootWindows::PreLoad(framework::UIManager& manager) {
    BootList::PreLoad(manager);
}

const framework::Qir_WindowClass* BootWindows::ClassOf(std::string_view name) {
    return BootList::ClassOf(name);
}

std::vector<std::string> BootWindows::Names() {
    return BootList::Names();
}

std::vector<std::string> BootWindows::TemplatePaths() {
    return BootList::TemplatePaths();
}

void BootWindows::Show(std::string_view name) {
    framework::UIManager* ui = framework::UIManager::Instance();
    // Does nothing when there is no UIManager or the name is not in the boot list. A misspelled
    // name therefore shows no window and gives no error; Hide behaves the same way.
    if (const framework::Qir_WindowClass* window = ClassOf(name); ui && window) ui->ShowWindow(*window);
}

void BootWindows::Hide(std::string_view name) {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (const framework::Qir_WindowClass* window = ClassOf(name); ui && window) ui->HideWindow(*window);
}

}  // namespace hushvale
