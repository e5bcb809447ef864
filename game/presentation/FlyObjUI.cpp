/*
 * Flies one icon by tweening its transform, whose x scale doubles as the sign that the icon is
 * free. The sequence is built on demand and kept in `flySq` until the component is destroyed.
 */
#include "game/presentation/FlyObjUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace hushvale {

void FlyObjUI::Register(engine::ComponentRegistry& registry) {
    registry.Register<FlyObjUI>("FlyObjUI")
        .Field("spRender", &FlyObjUI::spRender)
        .Field("mText", &FlyObjUI::mText);
}

void FlyObjUI::Fly() {
    engine::Tween::KillTweensOf(transform());
    if (flySq.IsActive()) {
        flySq.Restart();
        return;
    }
    flySq = BuildFlight();
}

bool FlyObjUI::IsFree() const {
    return transform().localScale().x <= 0.0f;
}

engine::Sequence FlyObjUI::BuildFlight() {
    engine::Transform& icon = transform();
    engine::Sequence flight = engine::Tween::NewSequence();
    // The two scalings run one after the other, from 0 to 1 s and from 1 to 2 s. The rise is
    // inserted at 0 and lasts 2 s, so it spans both.
    flight.Append(engine::Tween::Scale(icon, 1.0f, kGrowSeconds))
        .Append(engine::Tween::Scale(icon, 0.0f, kShrinkSeconds))
        .Insert(0.0f,
                engine::Tween::LocalMoveY(icon, kRiseUnits, kGrowSeconds + kShrinkSeconds).SetRelative());
    // Kept for the next flight rather than made again every second.
    flight.SetAutoKill(false);
    return flight;
}

void FlyObjUI::OnDestroy() {
    // With auto-kill off the sequence outlasts its flights, so it has to be ended here.
    flySq.Kill();
}

}  // namespace hushvale
