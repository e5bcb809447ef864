/*
 * Makes sure a UI component's object has a RectTransform on Awake.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void UiBehaviour::Awake() {
    RectTransform::Ensure(gameObject());
}

}  // namespace engine
