/*
 * Opens web addresses and text files shipped with the game outside of it, and falls back to a tip
 * when that fails, so the player can still read where to look.
 */
#include "game/popups/GameLinks.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/ResourceRoot.h"
#include "engine/resources/Resources.h"
#include "framework/windows/UIManager.h"
#include "game/popups/TipController.h"

namespace hushvale {
namespace {

// The extensions Find may try, so callers name the resource without one.
constexpr std::array<std::string_view, 1> kTextExtensions{".txt"};

}  // namespace

void GameLinks::OpenAddress(std::string_view url, std::string_view shown) {
    // The tip shows the caller's wording, which may differ from the address that is opened.
    if (!engine::UrlOpener::Open(url)) TipController::ShowTip(shown, kAddressTipSeconds);
}

void GameLinks::OpenShippedText(std::string_view resourcePath) {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return;
    const std::optional<engine::ResourceRoot::FoundFile> found =
        engine::Resources::For(ui->engine()).root().Find(resourcePath, kTextExtensions);
    // A text that is not found is only logged; the tip below needs the path of a real file.
    if (!found) {
        engine::Log::Error("GameLinks: the game ships no text '" + std::string(resourcePath) + "'");
        return;
    }
    if (!engine::UrlOpener::OpenFile(found->file)) TipController::ShowTip(found->file.string(), kAddressTipSeconds);
}

}  // namespace hushvale
