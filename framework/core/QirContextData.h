/*
 * Combines a name, one free-form payload, keyed values and keyed actions in a single parameter
 * object. Values are forwarded to KeyedData, while actions have a map of their own, so the same
 * key may exist in both without conflict.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/KeyedData.h"

namespace framework {

// A keyed record for passing loosely typed parameters, with named actions beside
// the values. Enumerating it yields the stored values only.
class QirContextData {
public:
    QirContextData() = default;
    explicit QirContextData(std::string name_, std::any data_ = {},
                            const std::vector<KeyedData::Pair>& dataDic = {});
    // The unique_ptr members rule out copying and this declared destructor suppresses implicit
    // moves, so pass the record by reference or pointer.
    virtual ~QirContextData() = default;

    std::string name;
    std::any data;

    // Unlike a standard map, reading an absent key inserts nothing.
    std::any operator[](std::string_view key) const { return m_datas.Get(key); }
    // The type must match exactly: a stored int read as float gives null.
    template <class T>
    const T* GetAs(std::string_view key) const { return m_datas.GetAs<T>(key); }
    void Set(std::string_view key, std::any value) { m_datas.Set(key, std::move(value)); }
    // Same as Set, so adding an existing key replaces its value.
    void Add(std::string_view key, std::any value) { Set(key, std::move(value)); }
    void Remove(std::string_view key) { m_datas.Remove(key); }
    bool ContainsKey(std::string_view key) const { return m_datas.ContainsKey(key); }
    bool HasDataMap() const { return m_datas.HasMap(); }

    void AddAction(std::string_view key, std::function<void()> action);
    void RemoveAction(std::string_view key);
    bool ContainsActionKey(std::string_view key) const;
    // Null when absent.
    std::function<void()> GetAction(std::string_view key) const;
    bool HasActionMap() const { return m_actions != nullptr; }

    // Storing a new key or removing one during enumeration can invalidate these iterators.
    auto begin() const { return m_datas.Pairs().begin(); }
    auto end() const { return m_datas.Pairs().end(); }

private:
    KeyedData m_datas;
    std::unique_ptr<std::map<std::string, std::function<void()>, std::less<>>> m_actions;
};

}  // namespace framework
