/*
 * Builds messages and hands them to the center, which calls the listeners before Send returns. The
 * static helpers send a temporary event, so a listener must not keep a reference to it.
 */
#include "framework/messages/QirEvent.h"

#include <stdexcept>

#include "framework/messages/QirCenter.h"

namespace framework {

QirEvent::QirEvent(std::string messageType, std::any sender_, std::any content_,
                   const std::vector<KeyedData::Pair>& dataDic)
    : sender(std::move(sender_)), content(std::move(content_)), m_type(std::move(messageType)) {
    // Checks the member, since the parameter has already been moved from.
    if (m_type.empty()) throw std::invalid_argument("Message() : messageType should not be null !");
    for (const auto& [key, value] : dataDic) Set(key, value);
}

void QirEvent::Send() { QirCenter::Instance()->SendMessage(*this); }

void QirEvent::SendMsg(std::string messageType) { QirEvent(std::move(messageType)).Send(); }

void QirEvent::SendMsg(std::string messageType, std::any content) {
    QirEvent(std::move(messageType), {}, std::move(content)).Send();
}

void QirEvent::SendMsg(std::string messageType, MessageReplyDelegate reply) {
    QirEvent message(std::move(messageType));
    message.reply = std::move(reply);
    message.Send();
}

}  // namespace framework
