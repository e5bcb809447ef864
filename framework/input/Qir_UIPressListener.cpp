/*
 * Finds the object's press listener or adds one, so its subscribers share one event.
 */
#include "framework/input/Qir_UIPressListener.h"

#include "framework/util/Qir_UIHelper.h"

namespace framework {

Qir_UIPressListener* Qir_UIPressListener::Get(engine::GameObject* object) {
    return Qir_UIHelper::GetOrAddComponent<Qir_UIPressListener>(object);
}

}  // namespace framework
