/*
 * Delivers a message to the listeners subscribed to its type, going through two maps of the same
 * shape: ordinary listeners first, then global ones. Subscribing keeps the lists sorted, so
 * dispatch simply walks them in order. List entries are shared with the copies that running
 * dispatches hold, which is how a removal reaches a dispatch already under way.
 */
#include "framework/messages/QirCenter.h"

#include <algorithm>

#include "framework/messages/QirEvent.h"

namespace framework {

void QirCenter::Subscribe(ListenerMap& map, std::string_view messageType, MessageDelegate dispachEvent, int priority) {
    if (messageType.empty() || !dispachEvent) return;
    auto it = map.find(messageType);
    if (it == map.end()) it = map.emplace(std::string(messageType), ListenerList{}).first;
    ListenerList& list = it->second;
    const bool present = std::any_of(list.begin(), list.end(), [&](const auto& l) { return l->dispachEvent == dispachEvent; });
    // A repeated subscription is dropped and the first priority stays, even if the new one
    // differs.
    if (present) return;
    // Inserting before the first lower priority puts ties last: adding 3 to 5, 3, 1 gives 5, 3, 3,
    // 1 with the new one third.
    auto firstLower = std::find_if(list.begin(), list.end(), [priority](const auto& l) { return l->priority < priority; });
    list.insert(firstLower, std::make_shared<ListenerInfo>(ListenerInfo{dispachEvent, priority}));
}

void QirCenter::AddListener(std::string_view messageType, MessageDelegate dispachEvent, int priority) {
    Subscribe(m_DicMessageEvents, messageType, dispachEvent, priority);
}

void QirCenter::AddGlobalListener(std::string_view messageType, MessageDelegate dispachEvent, int priority) {
    Subscribe(m_DicGlobalMessageEvents, messageType, dispachEvent, priority);
}

void QirCenter::RemoveListener(std::string_view messageType, const MessageDelegate& dispachEvent) {
    if (messageType.empty() || !dispachEvent) return;
    auto it = m_DicMessageEvents.find(messageType);
    if (it == m_DicMessageEvents.end()) return;
    ListenerList& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l->dispachEvent == dispachEvent; });
    if (found == list.end()) return;
    (*found)->Clear();  // a dispatch walking a copy skips it
    list.erase(found);
    if (list.empty()) m_DicMessageEvents.erase(it);
}

void QirCenter::RemoveAllListener() {
    for (auto& [type, list] : m_DicMessageEvents) {
        for (auto& listener : list) listener->Clear();
    }
    m_DicMessageEvents.clear();
}

void QirCenter::Dispatch(const ListenerMap& map, QirEvent& message) {
    auto it = map.find(message.type());
    if (it == map.end()) return;
    // Each dispatch walks its own copy, so nested sends do not cut it short.
    const ListenerList snapshot = it->second;
    for (const auto& listener : snapshot) {
        // Copied because the callback may unsubscribe itself, which clears the entry while the
        // call is still running.
        const MessageDelegate callback = listener->dispachEvent;
        if (callback) callback(message);
    }
}

void QirCenter::SendMessage(QirEvent& message) {
    Dispatch(m_DicMessageEvents, message);
    // Looked up after the ordinary listeners ran, so a global one they add for this type gets this
    // message too.
    Dispatch(m_DicGlobalMessageEvents, message);
}

}  // namespace framework
