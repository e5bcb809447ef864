/*
 * Gathers what the boot will load and hands it to the prefetchers. Pictures go straight to
 * AtlasMgr, while templates and clips become one list for AssetPrefetch, started after the
 * component types are registered.
 */
#include "game/match/BootPrefetch.h"

#include <vector>

#include "engine/resources/AssetPrefetch.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UiComponentTypes.h"
#include "framework/windows/UIResourceDefine.h"
#include "game/match/BootWindows.h"
#include "game/services/Panel_SimulatedAd.h"
#include "game/world/WorldComponentTypes.h"

namespace hushvale {
namespace {

void RegisterComponentTypes() {
    WorldComponentTypes::RegisterShared();
    framework::UiComponentTypes::EnsureRegistered();
    BootWindows::EnsureRegistered();
    Panel_SimulatedAd::EnsureRegistered();
}

// In the order the boot loads them.
std::vector<engine::AssetPrefetch::Wanted> BootAssets(const engine::ResourceRoot& root) {
    // The UI root's template leads, then the boot windows' templates in their fixed order, then
    // the clips folder by folder. A change in the boot's loading order belongs here too.
    std::vector<engine::AssetPrefetch::Wanted> assets{
        {&engine::Template::Kind(), std::string(framework::UIResourceDefine::uiRootTemplatePath)}};
    // TemplatePaths returns a fresh list for this loop, so its strings can be moved out instead of
    // copied.
    for (std::string& path : BootWindows::TemplatePaths()) assets.push_back({&engine::Template::Kind(), std::move(path)});
    for (const std::string_view folder : framework::QirMusicDefine::soundsPaths) {
        for (engine::AssetPrefetch::Wanted& clip : engine::AssetPrefetch::InFolder(root, engine::AudioClip::Kind(), folder))
            assets.push_back(std::move(clip));
    }
    return assets;
}

}  // namespace

void BootPrefetch::StartPictures(const engine::ResourceRoot& root) {
    framework::AtlasMgr::PrefetchPages(root);
}

void BootPrefetch::StartAssets(const engine::ResourceRoot& root) {
    // Has to be finished before Start, whose workers read the same shared registry.
    RegisterComponentTypes();
    engine::AssetPrefetch::Start(root, BootAssets(root), engine::ComponentRegistry::Shared());
}

void BootPrefetch::Drop() {
    engine::AssetPrefetch::DropAll();
}

}  // namespace hushvale
