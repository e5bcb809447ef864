/*
 * Keeps the two bars over a ghost's head in step with the numbers its owner pushes in. Register
 * names the two bar handles so that authored data can fill them, and Init dresses both bars for a
 * look before the setters update them. The bars are looked up through their handles on each call,
 * so an update for a missing bar does nothing.
 */
#include "game/ghosts/GhostBloodController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/presentation/BloodController.h"

namespace hushvale {
namespace {

// The fill's order 21 lies over the frame's 20, so the blood is not covered by its frame; a
// missing bar or sprite is skipped.
void SetDrawOrders(BloodController* bar) {
    if (!bar) return;
    if (engine::SpriteRenderer* fill = bar->BloodSprite()) fill->SetSortingOrder(GhostBloodController::kFillOrder);
    if (engine::SpriteRenderer* frame = bar->BaseSprite()) frame->SetSortingOrder(GhostBloodController::kFrameOrder);
}

}  // namespace

void GhostBloodController::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostBloodController>("GhostBloodController")
        .Field("ghostBlood", &GhostBloodController::ghostBlood)
        .Field("ghostExpBlood", &GhostBloodController::ghostExpBlood);
}

void GhostBloodController::Awake() {
    // Raised once when made, not at every new look: a ghost is dressed again for each match.
    engine::Vector3 place = transform().localPosition();
    place.y += kRaise;
    transform().SetLocalPosition(place);
}

BloodController* GhostBloodController::GhostBlood() const {
    return ghostBlood.Get();
}

BloodController* GhostBloodController::GhostExpBlood() const {
    return ghostExpBlood.Get();
}

void GhostBloodController::Init(int level, bool showExperience) {
    SetDrawOrders(ghostBlood.Get());
    SetDrawOrders(ghostExpBlood.Get());
    SetGhostLevel(level);
    if (BloodController* experience = ghostExpBlood.Get()) {
        experience->gameObject().SetActive(showExperience);
        // Emptied even when hidden, so a bar shown later starts from zero.
        experience->SetPercent(0.0f);
    }
}

void GhostBloodController::SetBloodPercent(float percent) {
    if (BloodController* bar = ghostBlood.Get()) bar->SetPercent(percent);
}

void GhostBloodController::SetExpBloodPercent(float percent) {
    if (BloodController* bar = ghostExpBlood.Get()) bar->SetPercent(percent);
}

void GhostBloodController::SetGhostLevel(int level) {
    if (BloodController* bar = ghostBlood.Get()) bar->SetText("Lv." + std::to_string(level));
}

}  // namespace hushvale
