/*
 * Finds the object's full pointer listener or adds one, so subscribers share its events.
 */
#include "framework/input/Qir_UIEventListener.h"

#include "framework/util/Qir_UIHelper.h"

namespace framework {

Qir_UIEventListener* Qir_UIEventListener::Get(engine::GameObject* object) {
    return Qir_UIHelper::GetOrAddComponent<Qir_UIEventListener>(object);
}

}  // namespace framework
