#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class FlyObjUI;

// Rising "+n" icons above an income prop, one emitted every second while flying. The
// icons are the template's own (`listFly`); a second with every icon still in the air
// emits nothing. Hidden from creation until it flies.
class FlyObjController final : public engine::Component {
public:
    static constexpr float kEmitSeconds = 1.0f;

    static void Register(engine::ComponentRegistry& registry);

    // Every icon shows the sprite, drawn (with its label) at `tileLayer`, and waits unseen at
    // `originPos` (world).
    void Init(engine::SpritePtr sprite, engine::Vector3 originPos, int tileLayer);
    // Starts the emission once; a second call while flying does nothing.
    void Fly();
    void StopFly();
    // Every icon reads "+" followed by the number.
    void UpdateText(int number);
    bool IsStop() const { return isStop; }

    const std::vector<engine::Handle<FlyObjUI>>& Icons() const { return listFly; }
    engine::Vector3 OriginPos() const { return originPos; }

protected:
    void Awake() override;

private:
    engine::Routine Emit();
    FlyObjUI* TakeFreeIcon();

    std::vector<engine::Handle<FlyObjUI>> listFly;
    engine::Vector3 originPos;
    bool isStop = true;
    engine::RoutineId flyRoutine = 0;
};

}  // namespace hushvale
