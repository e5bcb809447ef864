/*
 * Collects writes in call order, each with its own copy of key and text, so the caller's views may
 * end before the batch is applied.
 */
#include "engine/prefs/PreferenceBatch.h"

#include <utility>

namespace engine {

PreferenceBatch& PreferenceBatch::SetString(std::string_view key, std::string_view value) {
    return Add(key, std::string(value));
}

PreferenceBatch& PreferenceBatch::SetInt(std::string_view key, int value) {
    return Add(key, value);
}

PreferenceBatch& PreferenceBatch::SetFloat(std::string_view key, float value) {
    return Add(key, value);
}

PreferenceBatch& PreferenceBatch::DeleteKey(std::string_view key) {
    return Add(key, Deletion{});
}

PreferenceBatch& PreferenceBatch::Copy(std::string_view from, std::string_view to) {
    // Copy("a", "b") becomes a write to b that names a as its source; the value is looked up when
    // the batch is applied.
    return Add(to, CopyOf{std::string(from)});
}

PreferenceBatch& PreferenceBatch::Add(std::string_view key, Value value) {
    m_writes.push_back({std::string(key), std::move(value)});
    return *this;
}

}  // namespace engine
