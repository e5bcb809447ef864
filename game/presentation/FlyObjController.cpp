/*
 * Emits a stream of icons from one point until told to stop. Init dresses the icons of listFly and
 * parks them at the origin; Fly starts the Emit routine, which launches a free icon, waits
 * kEmitSeconds and repeats; StopFly ends it and deactivates the object. isStop guards both, so
 * calling either twice in a row does nothing more. Icons are reused for later flights rather than
 * made anew.
 */
#include "game/presentation/FlyObjController.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "game/presentation/FlyObjUI.h"

namespace hushvale {
namespace {

// Unseen and back at the start, ready to fly.
void Reset(FlyObjUI& icon, engine::Vector3 originPos) {
    engine::Transform& transform = icon.transform();
    // Killed first, as a tween still running would overwrite the scale and position set below.
    engine::Tween::KillTweensOf(transform);
    transform.SetLocalScale(engine::Vector3::Zero());
    transform.SetPosition(originPos);
}

}  // namespace

void FlyObjController::Register(engine::ComponentRegistry& registry) {
    registry.Register<FlyObjController>("FlyObjController").Field("listFly", &FlyObjController::listFly);
}

void FlyObjController::Awake() {
    gameObject().SetActive(false);
}

void FlyObjController::Init(engine::SpritePtr sprite, engine::Vector3 origin, int tileLayer) {
    // Kept because TakeFreeIcon puts an icon back here before each flight.
    originPos = origin;
    for (const engine::Handle<FlyObjUI>& handle : listFly) {
        FlyObjUI* icon = handle.Get();
        if (!icon) continue;
        if (engine::SpriteRenderer* picture = icon->SpRender()) {
            picture->SetSprite(sprite);
            picture->SetSortingOrder(tileLayer);
        }
        if (engine::TextRenderer* label = icon->Text()) label->SetSortingOrder(tileLayer);
        Reset(*icon, originPos);
    }
}

void FlyObjController::Fly() {
    if (!isStop) return;
    isStop = false;
    gameObject().SetActive(true);
    flyRoutine = StartRoutine(Emit());
}

void FlyObjController::StopFly() {
    if (isStop) return;
    isStop = true;
    // The id is zeroed as it is handed over, so no ended routine stays recorded.
    StopRoutine(std::exchange(flyRoutine, 0));
    gameObject().SetActive(false);
}

void FlyObjController::UpdateText(int number) {
    const std::string text = "+" + std::to_string(number);
    for (const engine::Handle<FlyObjUI>& handle : listFly) {
        if (FlyObjUI* icon = handle.Get(); icon && icon->Text()) icon->Text()->SetText(text);
    }
}

engine::Routine FlyObjController::Emit() {
    while (true) {
        // With every icon in flight this round launches none and tries again after the wait.
        if (FlyObjUI* icon = TakeFreeIcon()) icon->Fly();
        co_yield engine::Wait::Seconds(kEmitSeconds);
    }
}

FlyObjUI* FlyObjController::TakeFreeIcon() {
    for (const engine::Handle<FlyObjUI>& handle : listFly) {
        FlyObjUI* icon = handle.Get();
        if (!icon || !icon->IsFree()) continue;
        Reset(*icon, originPos);
        return icon;
    }
    return nullptr;
}

}  // namespace hushvale
