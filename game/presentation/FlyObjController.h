#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// Rising "+n" icons above an income prop, one emitted every second while flying.
class FlyObjController final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void Init(engine::SpritePtr sprite, engine::Vector3 originPos, int tileLayer);
    // Starts the emission once; a second call while flying does nothing.
    void Fly();
    void StopFly();
    // Every icon reads "+" followed by the number.
    void UpdateText(int number);
    bool IsStop() const { return isStop; }

private:
    bool isStop = true;
};

}  // namespace hushvale
