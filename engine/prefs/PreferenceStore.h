#pragma once

#include "engine/prefs/PreferenceBatch.h"
#include "engine/prefs/StoreFault.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceTable;

// Typed key-value preferences kept in a SQLite database file. Every write is its own
// transaction with full sync, so it is on disk when the call returns and a crash or
// power loss never leaves half of it. Opening never fails: a damaged file is moved
// aside (kept for recovery, never deleted) and replaced by a fresh store; a file that
// may only be read is opened for reading; a file that cannot be opened at all is left
// alone. In the last two cases every write answers false and Fault() says why; what is
// written is read back for the rest of the run (a copy in memory) and never reaches the file.
// Main thread only.
class PreferenceStore final {
public:
    enum class Origin {
        File,
        // The previous file was damaged and now sits beside it as "<name>.corrupt-<time>".
        FreshFileAfterDamage,
        Memory,
        // The file holds values but may not be written: every write fails (and lasts the run).
        ReadOnly,
        // The file could not be opened: it reads as empty and every write fails (and lasts the run).
        MemoryAfterOpenFailure,
    };

    explicit PreferenceStore(const std::filesystem::path& path);
    // For tests of code that uses preferences: never touches the disk.
    static PreferenceStore InMemory();
    // The store's file in the user's data folder for this organisation and application
    // (the folder is created); nothing when the platform offers no such folder.
    static std::optional<std::filesystem::path> DefaultPath(const std::string& organisation,
                                                            const std::string& application);
#if !defined(_WIN32) && !defined(__APPLE__)
    // $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    static std::optional<std::filesystem::path> DataHome();
#endif

    ~PreferenceStore();
    PreferenceStore(PreferenceStore&& other) noexcept;
    PreferenceStore& operator=(PreferenceStore&& other) noexcept;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    Origin GetOrigin() const { return m_origin; }
    // Why writes fail: for a store that cannot be written, from the start; otherwise
    // the last write's failure, cleared by the next write that succeeds.
    StoreFault Fault() const { return m_fault; }
    bool CanWrite() const { return m_origin != Origin::ReadOnly && m_origin != Origin::MemoryAfterOpenFailure; }

    bool HasKey(std::string_view key) const;
    // The key holds a text (not a number, nor bytes another program wrote).
    bool HoldsString(std::string_view key) const;
    // Another key beginning with `prefix` that holds exactly what `key` holds, value and type.
    std::optional<std::string> FindCopy(std::string_view prefix, std::string_view key) const;
    // Each getter answers the fallback when the key is absent or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    // Each write answers false, logged, when it could not be stored; the previous
    // value then stays. A NaN float is refused that way.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // All of the batch or nothing.
    bool Apply(const PreferenceBatch& batch);

    // Writes are already durable; this also folds the write-ahead log into the
    // database file, so the one file holds everything (for backups and folder sync
    // that copy only it). False when the values live in memory only because the file
    // could not be opened.
    bool Save();

private:
    void OpenFile();
    void ReplaceDamagedFile(const std::string& damage);
    void OpenForReading(const std::string& reason, StoreFault fault);
    void UseCopyOf(std::unique_ptr<PreferenceTable> fileTable, StoreFault fault);
    void ReopenForWriting();
    void FallBackToMemory(const std::string& reason, StoreFault fault);
    void OpenMemoryTable();

    // Runs a write the store may make and remembers why it failed.
    template <typename Write>
    bool Written(Write&& write);
    template <typename T>
    std::optional<T> ReadAs(std::string_view key) const;

    std::string m_path;  // UTF-8, as SQLite wants it, and for log lines
    Origin m_origin;
    StoreFault m_fault = StoreFault::None;
    std::unique_ptr<PreferenceTable> m_table;  // null only if even memory was refused
};

}  // namespace engine
