/*
 * Fills the record from a list of pairs and keeps the named actions in a map that is created on
 * the first AddAction.
 */
#include "framework/core/QirContextData.h"

namespace framework {

QirContextData::QirContextData(std::string name_, std::any data_, const std::vector<KeyedData::Pair>& dataDic)
    : name(std::move(name_)), data(std::move(data_)) {
    // Going through Set drops empty keys; for a repeated key the last value wins in the first
    // one's position.
    for (const auto& [key, value] : dataDic) Set(key, value);
}

void QirContextData::AddAction(std::string_view key, std::function<void()> action) {
    // An empty action is ignored rather than stored, so it cannot be used to clear a key;
    // RemoveAction does that.
    if (key.empty() || !action) return;
    if (!m_actions) m_actions = std::make_unique<std::map<std::string, std::function<void()>, std::less<>>>();
    (*m_actions)[std::string(key)] = std::move(action);
}

void QirContextData::RemoveAction(std::string_view key) {
    if (key.empty() || !m_actions) return;
    if (auto it = m_actions->find(key); it != m_actions->end()) m_actions->erase(it);
}

bool QirContextData::ContainsActionKey(std::string_view key) const {
    return !key.empty() && m_actions && m_actions->find(key) != m_actions->end();
}

// Returns a copy, which stays callable after the key is removed or replaced.
std::function<void()> QirContextData::GetAction(std::string_view key) const {
    if (key.empty() || !m_actions) return nullptr;
    auto it = m_actions->find(key);
    return it == m_actions->end() ? nullptr : it->second;
}

}  // namespace framework
