#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

// One figure of a finished match, under its label.
class GameRecordItem final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetNumber(int value);
    engine::Text* Number() const { return number.Get(); }

private:
    engine::Handle<engine::Text> number;
};

}  // namespace hushvale
