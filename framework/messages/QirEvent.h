/*
 * Carries data from a sender to its listeners. They get the event by reference, so what one
 * changes the later ones see; sender, content and reply are open to them, while the type has no
 * setter.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/KeyedData.h"

namespace framework {

// A message of the message center: a type, an optional sender, content and
// reply callback, and keyed values.
class QirEvent final {
public:
    using MessageReplyDelegate = std::function<void(std::any replyData)>;

    // An empty type throws std::invalid_argument.
    explicit QirEvent(std::string messageType, std::any sender = {}, std::any content = {},
                      const std::vector<KeyedData::Pair>& dataDic = {});

    const std::string& type() const { return m_type; }
    std::any sender;
    std::any content;
    // Empty unless someone sets it, so test it before calling: an empty std::function throws
    // std::bad_function_call.
    MessageReplyDelegate reply;

    // Returns a copy, so changing it leaves the stored value alone; use Set to store the change.
    std::any operator[](std::string_view key) const { return m_datas.Get(key); }
    void Set(std::string_view key, std::any value) { m_datas.Set(key, std::move(value)); }
    void Add(std::string_view key, std::any value) { Set(key, std::move(value)); }
    void Remove(std::string_view key) { m_datas.Remove(key); }
    bool ContainsKey(std::string_view key) const { return m_datas.ContainsKey(key); }
    auto begin() const { return m_datas.Pairs().begin(); }
    auto end() const { return m_datas.Pairs().end(); }

    void Send();
    static void SendMsg(std::string messageType);
    static void SendMsg(std::string messageType, std::any content);
    static void SendMsg(std::string messageType, MessageReplyDelegate reply);

private:
    std::string m_type;
    KeyedData m_datas;
};

}  // namespace framework
