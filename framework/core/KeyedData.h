#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

// Loosely typed values by string key, in the order they were first stored.
// A null or empty key is ignored by every operation; reads of absent keys answer
// an empty value. The map is created on the first store.
class KeyedData final {
public:
    using Pair = std::pair<std::string, std::any>;

    std::any Get(std::string_view key) const;
    template <class T>
    const T* GetAs(std::string_view key) const {
        const std::any* value = Find(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }
    void Set(std::string_view key, std::any value);
    void Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    bool HasMap() const { return m_pairs != nullptr; }
    // Empty when nothing was ever stored.
    const std::vector<Pair>& Pairs() const;

private:
    const std::any* Find(std::string_view key) const;

    std::unique_ptr<std::vector<Pair>> m_pairs;
};

}  // namespace framework
