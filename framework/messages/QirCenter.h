#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/QirSingleton.h"
#include "framework/messages/ListenerInfo.h"
#include "framework/messages/MessageDelegate.h"

namespace framework {

class QirEvent;

// String-keyed publish and subscribe with priorities (highest first, ties in
// order of subscription). Ordinary listeners always run before global ones of the
// same type; nothing in the center removes a global listener. Main thread only.
class QirCenter final : public QirSingleton<QirCenter> {
public:
    void AddListener(std::string_view messageType, MessageDelegate dispachEvent, int priority = 0);
    void AddGlobalListener(std::string_view messageType, MessageDelegate dispachEvent, int priority = 0);
    void RemoveListener(std::string_view messageType, const MessageDelegate& dispachEvent);
    void RemoveAllListener();
    void SendMessage(QirEvent& message);

private:
    using ListenerList = std::vector<std::shared_ptr<ListenerInfo>>;
    using ListenerMap = std::map<std::string, ListenerList, std::less<>>;

    static void Subscribe(ListenerMap& map, std::string_view messageType, MessageDelegate dispachEvent, int priority);
    static void Dispatch(const ListenerMap& map, QirEvent& message);

    ListenerMap m_DicMessageEvents;
    ListenerMap m_DicGlobalMessageEvents;
};

}  // namespace framework
