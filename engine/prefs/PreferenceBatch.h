#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Writes that PreferenceStore::Apply commits together in one transaction: after a
// crash either all of them are stored or none. Applied in the order added, so a
// later write to the same key wins.
class PreferenceBatch final {
public:
    struct Deletion {};
    // The value stored under another key, whatever its type, copied as it is.
    struct CopyOf {
        std::string key;
    };
    using Value = std::variant<Deletion, std::string, int, float, CopyOf>;
    struct Write {
        std::string key;
        Value value;
    };

    PreferenceBatch& SetString(std::string_view key, std::string_view value);
    PreferenceBatch& SetInt(std::string_view key, int value);
    PreferenceBatch& SetFloat(std::string_view key, float value);
    PreferenceBatch& DeleteKey(std::string_view key);
    // Nothing is written when `from` is absent.
    PreferenceBatch& Copy(std::string_view from, std::string_view to);

    const std::vector<Write>& Writes() const { return m_writes; }

private:
    PreferenceBatch& Add(std::string_view key, Value value);

    std::vector<Write> m_writes;
};

}  // namespace engine
