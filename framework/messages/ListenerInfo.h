/*
 * Holds one subscription; Clear empties the callback, which makes QirCenter's dispatch skip it.
 */
#pragma once

#include "framework/messages/MessageDelegate.h"

namespace framework {

struct ListenerInfo {
    MessageDelegate dispachEvent;
    int priority = 0;

    void Clear() {
        dispachEvent = MessageDelegate();
        priority = -1;
    }
};

}  // namespace framework
