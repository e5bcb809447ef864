/*
 * Opens the preference database, choosing between the file, a fresh file, a copy in memory and an
 * empty memory table, and then serves typed reads and writes from whichever table resulted. The
 * constructor settles m_table, m_origin and m_fault together. Reads go straight to the table,
 * while every change passes through Written, which decides from the origin whether a success
 * counts and which fault is remembered. The table may be null, so each use of it is guarded.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/CorruptFileArchiver.h"
#include "engine/prefs/PreferenceTable.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kFileName = "preferences.sqlite";

// SQLite and SDL speak UTF-8 on every platform; path::string() would use the Windows
// code page and break user folders with non-ASCII names.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The u8string makes path take the bytes as UTF-8; a plain std::string would be read in the
// Windows code page.
std::filesystem::path FromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& path)
    : m_path(Utf8(path)), m_origin(Origin::File) {
    if (m_path == kMemoryPath) {
        m_origin = Origin::Memory;
        // This origin counts as writable, so writes to a store asked to live in memory answer
        // true, unlike those after a fallback.
        OpenMemoryTable();
    } else if (m_path.empty()) {
        // SQLite would open a temporary file and delete it on close, losing every write.
        FallBackToMemory("was given no file path", StoreFault::Unavailable);
    } else {
        OpenFile();
    }
}

PreferenceStore PreferenceStore::InMemory() {
    return PreferenceStore(kMemoryPath);
}

#if defined(_WIN32) || defined(__APPLE__)
std::optional<std::filesystem::path> PreferenceStore::DefaultPath(const std::string& organisation,
                                                                  const std::string& application) {
    char* folder = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!folder) {
        Log::Error(std::string("No user data folder for the preference store: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path path = FromUtf8(folder) / kFileName;
    // The path holds its own copy of the text by now, so SDL's buffer can go.
    SDL_free(folder);
    return path;
}
#else
// The XDG rules: a data home that is empty or relative is ignored for ~/.local/share.
std::optional<std::filesystem::path> PreferenceStore::DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && FromUtf8(dataHome).is_absolute()) return FromUtf8(dataHome);
    const char* home = std::getenv("HOME");
    if (home && FromUtf8(home).is_absolute()) return FromUtf8(home) / ".local" / "share";
    return std::nullopt;
}

std::optional<std::filesystem::path> PreferenceStore::DefaultPath(const std::string& organisation,
                                                                  const std::string& application) {
    const std::optional<std::filesystem::path> dataHome = DataHome();
    if (!dataHome) {
        Log::Error("No user data folder for the preference store: neither XDG_DATA_HOME nor HOME is an absolute path");
        return std::nullopt;
    }
    // With XDG_DATA_HOME unset and HOME=/home/player, organisation "Org" and application "Game"
    // give /home/player/.local/share/Org/Game. create_directories answers true only when it made
    // the folder, so one that already exists keeps its permissions.
    const std::filesystem::path folder = *dataHome / FromUtf8(organisation) / FromUtf8(application);
    std::error_code error;
    // A folder that cannot be made is reported when the store opens: it is the same
    // fault as one that may not be written. A new one is the player's alone.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return folder / kFileName;
}
#endif

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// PreferenceTable, which the header only declares.
PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept = default;

void PreferenceStore::OpenFile() {
    PreferenceTable::OpenResult opened = PreferenceTable::Open(m_path);
    switch (opened.problem) {
        case PreferenceTable::OpenProblem::None:
            m_table = std::move(opened.table);
            break;
        case PreferenceTable::OpenProblem::Damaged:
            ReplaceDamagedFile(opened.detail);
            break;
        case PreferenceTable::OpenProblem::Unavailable:
            // The fault of this first attempt is passed on, since it says why writing failed even
            // if reading then works.
            OpenForReading("could not be opened for writing (" + opened.detail + ")", opened.fault);
            break;
    }
    // An open for writing can succeed on a file the system lets us only read. The origin is still
    // File only on that direct path; the other branches have already set theirs and must not be
    // copied or reported a second time.
    if (m_table && m_origin == Origin::File && m_table->IsReadOnly()) {
        UseCopyOf(std::move(m_table), StoreFault::ReadOnly);
        Log::Error("Preference store " + m_path + " may only be read: nothing written this run will be kept");
    }
}

void PreferenceStore::OpenForReading(const std::string& reason, StoreFault fault) {
    PreferenceTable::OpenResult opened = PreferenceTable::OpenReadOnly(m_path);
    if (!opened.table) {
        // Takes the fault of the failed open for writing, not that of this second attempt.
        FallBackToMemory(reason + "; nothing on disk was changed", fault);
        return;
    }
    // A file that can be read but not opened for writing is a matter of permissions.
    UseCopyOf(std::move(opened.table), fault == StoreFault::Unavailable ? StoreFault::ReadOnly : fault);
    Log::Error("Preference store " + m_path + " " + reason +
               "; opened it for reading only: nothing written this run will be kept");
}

void PreferenceStore::ReplaceDamagedFile(const std::string& damage) {
    std::error_code error;
    // The move must come before the next Open: with the path free, SQLite creates a new database
    // there instead of meeting the damaged one again.
    const std::filesystem::path archive = CorruptFileArchiver::MoveAside(FromUtf8(m_path), error);
    if (error) {
        FallBackToMemory("is damaged (" + damage + ") and could not be moved aside (" + error.message() +
                             "); the file was left in place",
                         StoreFault::ReadOnly);
        return;
    }
    const std::string moved = "is damaged (" + damage + "); moved it aside to " + Utf8(archive) +
                              " so the old data can be recovered";
    PreferenceTable::OpenResult fresh = PreferenceTable::Open(m_path);
    if (!fresh.table) {
        // The old data is already in the archive at this point, so the log line names that place
        // as well as the new failure.
        FallBackToMemory(moved + ", but could not create a fresh store (" + fresh.detail + ")", fresh.fault);
        return;
    }
    m_table = std::move(fresh.table);
    m_origin = Origin::FreshFileAfterDamage;
    Log::Error("Preference store " + m_path + " " + moved + ", and started a fresh store");
}

// What the file holds, in memory: this run reads what it wrote, and nothing reaches the file.
void PreferenceStore::UseCopyOf(std::unique_ptr<PreferenceTable> fileTable, StoreFault fault) {
    std::unique_ptr<PreferenceTable> copy = fileTable->CopyToMemory();
    // When memory refuses the copy, the read-only file table itself stays in use: values can still
    // be read, but a write then fails in SQLite and is not read back.
    m_table = copy ? std::move(copy) : std::move(fileTable);
    m_origin = Origin::ReadOnly;
    m_fault = fault;
}

void PreferenceStore::FallBackToMemory(const std::string& reason, StoreFault fault) {
    Log::Error("Preference store " + m_path + " " + reason +
               ". Preferences read as empty and nothing written this run will be kept");
    // This origin makes CanWrite false, so writes answer false although the memory table accepts
    // them and reads them back.
    m_origin = Origin::MemoryAfterOpenFailure;
    m_fault = fault;
    OpenMemoryTable();
}

void PreferenceStore::OpenMemoryTable() {
    PreferenceTable::OpenResult opened = PreferenceTable::Open(kMemoryPath);
    if (!opened.table) {
        Log::Error("Could not create an in-memory preference store (" + opened.detail +
                   "); every preference reads as its default");
    }
    // Null when the open failed: reads then answer their fallbacks and writes answer false. Origin
    // and fault are left to the caller.
    m_table = std::move(opened.table);
}

template <typename T>
std::optional<T> PreferenceStore::ReadAs(std::string_view key) const {
    // A null table, an absent key and a value of a type the table does not return all end as
    // nullopt here. get_if then refuses any type but T, without converting.
    std::optional<PreferenceTable::StoredValue> value = m_table ? m_table->Read(key) : std::nullopt;
    if (const T* typed = value ? std::get_if<T>(&*value) : nullptr) {
        return *typed;
    }
    return std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    // Looks at the key alone, so it can be true where every getter answers its fallback, as for
    // bytes another program wrote.
    return m_table && m_table->Contains(key);
}

std::optional<std::string> PreferenceStore::FindCopy(std::string_view prefix, std::string_view key) const {
    return m_table ? m_table->FindCopy(prefix, key) : std::nullopt;
}

bool PreferenceStore::HoldsString(std::string_view key) const {
    return ReadAs<std::string>(key).has_value();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> text = ReadAs<std::string>(key);
    return text ? std::move(*text) : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // Integers are read as 64 bits and narrowed only if they fit: a stored 3000000000 is beyond a
    // 32-bit int, so the fallback is answered instead of a wrapped number.
    const std::optional<std::int64_t> number = ReadAs<std::int64_t>(key);
    // Only another writer can have stored a number wider than an int.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    // Only values stored as floating point match: after SetInt(key, 1) this answers the fallback,
    // not 1.0. A float widens to double exactly, so narrowing it gives back what was set.
    const std::optional<double> number = ReadAs<double>(key);
    return number ? static_cast<float>(*number) : fallback;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // A single write is a batch of one, so it shares the transaction and the fault handling of
    // larger batches.
    return Apply(PreferenceBatch().SetString(key, value));
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Apply(PreferenceBatch().SetInt(key, value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Apply(PreferenceBatch().SetFloat(key, value));
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    return Apply(PreferenceBatch().DeleteKey(key));
}

bool PreferenceStore::DeleteAll() {
    // The lambda looks up m_table when it runs, not when it is made, because Written may put
    // another table in place first.
    return Written([this] { return m_table->Clear(); });
}

bool PreferenceStore::Apply(const PreferenceBatch& batch) {
    return Written([&] { return m_table->Write(batch.Writes()); });
}

template <typename Write>
bool PreferenceStore::Written(Write&& write) {
    // Comes before the write, so that if the disk has room again this very write already reaches
    // the file. Other faults are not retried.
    if (m_origin == Origin::ReadOnly && m_fault == StoreFault::Full) ReopenForWriting();
    if (!m_table) return false;
    const bool done = write();
    // A store that cannot write its file holds the value in memory for this run only.
    if (!CanWrite()) return false;
    m_fault = done ? StoreFault::None : m_table->LastFault();
    return done;
}

// A disk that was full when the store opened may have room now.
void PreferenceStore::ReopenForWriting() {
    PreferenceTable::OpenResult opened = PreferenceTable::Open(m_path);
    // Until the file is open for writing, the current table, origin and fault stay as they are,
    // and the next write tries again.
    if (!opened.table || opened.table->IsReadOnly()) return;
    m_table = std::move(opened.table);
    m_origin = Origin::File;
    m_fault = StoreFault::None;
    Log::Info("Preference store " + m_path + " has room again and is written from now on");
}

bool PreferenceStore::Save() {
    if (!CanWrite()) {
        Log::Warning("Preferences not saved: " + m_path + " may not be written");
        return false;
    }
    // Also true when another connection keeps the log from being folded in, since the commits are
    // already durable there.
    return m_table && m_table->Checkpoint();
}

}  // namespace engine
