#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// Reaches a preference store's rows with SQL, as another program would: values of any
// type, written or read as they lie.

// Stores `valueSql` (an SQL literal: 'text', x'00FF', 42) under the key, in a store made
// for the purpose when there is none.
void StoreRaw(const std::filesystem::path& store, const std::string& key, const std::string& valueSql);
// The value under the key as SQLite's hex text, whatever its type; empty when absent.
std::string StoredHex(const std::filesystem::path& store, const std::string& key);
// The keys that begin with the prefix.
std::vector<std::string> KeysStartingWith(const std::filesystem::path& store, const std::string& prefix);

}  // namespace engine::test
