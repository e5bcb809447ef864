/*
 * Finds the object's click listener or adds one, so its subscribers share one event.
 */
#include "framework/input/Qir_UIClickListener.h"

#include "framework/util/Qir_UIHelper.h"

namespace framework {

Qir_UIClickListener* Qir_UIClickListener::Get(engine::GameObject* object) {
    return Qir_UIHelper::GetOrAddComponent<Qir_UIClickListener>(object);
}

}  // namespace framework
