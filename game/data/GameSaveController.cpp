#include "game/data/GameSaveController.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/prefs/PreferenceBatch.h"
#include "game/data/GameDataJson.h"

namespace hushvale {
namespace {

constexpr int kMinStars = 1;
constexpr int kMaxStars = 5;
// The rating prompt waits for the second finished match.
constexpr int kFinishesBeforeRating = 1;

constexpr const char* kLockSuffix = ".lock";

// "20250131T235959": sorts by time and needs no quoting anywhere.
std::string CompactTimestamp(const engine::DateTime& time) {
    char text[32];
    // Zero padding keeps each part at a fixed width, which is what makes text order match time
    // order; the usual 15 characters and the terminator fit in the buffer.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

}  // namespace

void GameSaveController::SetStoreFactory(StoreFactory factory) { s_storeFactory = std::move(factory); }

void GameSaveController::OnInit() {
    InitFileData();
    SaveOnLifecycle();
}

// Losing focus counts as going to the background: on a desktop that is often the last
// moment before the machine sleeps or the session ends.
void GameSaveController::SaveOnLifecycle() {
    engine::AppLifecycle& lifecycle = engine::AppLifecycle::Of(engine());
    lifecycle.On(engine::AppEvent::FocusLost).Subscribe(*this, [this] { OnApplicationPause(true); });
    lifecycle.On(engine::AppEvent::Minimised).Subscribe(*this, [this] { OnApplicationPause(true); });
    lifecycle.On(engine::AppEvent::Quit).Subscribe(*this, [this] { OnApplicationQuit(); });
}

void GameSaveController::InitFileData() {
    OpenStore();
    ReadStoredRecord();
    // The repaired record goes back at once, beside the backup, so the next start
    // reads it instead of backing up the same unreadable text again.
    if (m_repairPending) SaveFileData();
}

void GameSaveController::OpenStore() {
    if (m_store) return;
    m_store.emplace(s_storeFactory ? s_storeFactory() : OpenDefaultStore());
}

engine::PreferenceStore GameSaveController::OpenDefaultStore() {
    const std::optional<std::filesystem::path> path = engine::PreferenceStore::DefaultPath(kOrganisation, kApplication);
    if (!path) {
        engine::Log::Warning("no user data folder: the save data cannot be kept");
        return engine::PreferenceStore(std::filesystem::path());
    }
    if (!s_instanceLock.IsHeld()) {
        std::string detail;
        std::filesystem::path lockFile = *path;
        lockFile += kLockSuffix;
        const engine::InstanceLock::Result locked = s_instanceLock.Acquire(lockFile, detail);
        if (locked == engine::InstanceLock::Result::HeldElsewhere) {
            engine::Log::Error("another copy of the game is using the save data in " + path->parent_path().string() +
                               ": this one writes nothing");
            m_anotherCopyRunning = true;
            return engine::PreferenceStore::InMemory();
        }
        // A folder where no lock file can be made cannot take the save either: the
        // store opens it for reading, and writes nothing another copy could overwrite.
        if (locked == engine::InstanceLock::Result::Unavailable)
            engine::Log::Warning("the save data cannot be locked for this copy of the game: " + detail);
    }
    return engine::PreferenceStore(*path);
}

void GameSaveController::ReadStoredRecord() {
    m_storedText = m_store->GetString(kSaveKey);
    if (m_store->HasKey(kSaveKey) && !m_store->HoldsString(kSaveKey)) {
        engine::Log::Error("save data could not be read: it is stored as another type than text");
        KeepUnreadable();
        InitNewData();
        return;
    }
    if (!m_storedText.empty()) {
        GameDataJson::ReadResult read = GameDataJson::Read(m_storedText);
        if (read.data) {
            for (const std::string& problem : read.problems) engine::Log::Warning("save data: " + problem);
            // The damaged members fall back to defaults; keep the original for recovery.
            if (!read.problems.empty()) KeepUnreadable();
            data = std::move(*read.data);
            data.Init();
            return;
        }
        engine::Log::Error("save data could not be read: " + read.error);
        KeepUnreadable();
    }
    InitNewData();
}

void GameSaveController::InitNewData() {
    data = GameData{};
    engine::Log::Info("new data");
    data.firstVersion = GameData::RunningVersion();
    // IsNeedShowCommented requires this flag, so a record started here can reach the rating
    // prompt.
    data.isCommentVersion = true;
    data.ProcessVersion();
}

bool GameSaveController::SaveFileData() {
    if (!m_store) {
        // Writing now would replace the stored record with an empty one.
        engine::Log::Warning("the save data is not loaded yet: nothing saved");
        return false;
    }
    // The other copy's record must not be overwritten with this one's.
    if (m_anotherCopyRunning) return Fail("another copy of the game holds the save data");
    const std::string text = GameDataJson::Write(data);
    if (text.empty()) {
        engine::Log::Error("save file fail!! saveContent is:" + text);
        return false;
    }
    // An unchanged record is kept already, unless the store cannot be written: then the
    // write is tried, as a disk that was full may have room again.
    const bool kept = text == m_storedText && m_store->CanWrite();
    if (!kept && !Write(text)) {
        return Fail(m_store->CanWrite() ? "the save data could not be stored; the previous save stays"
                                        : "the save data may not be written");
    }
    m_storedText = text;
    engine::Log::Info("保存数据成功");
    return true;
}

bool GameSaveController::Fail(const std::string& reason) {
    engine::Log::Error(reason);
    OnSaveFailed.Raise(SaveFault());
    return false;
}

engine::StoreFault GameSaveController::SaveFault() const {
    if (m_anotherCopyRunning) return engine::StoreFault::Locked;
    return m_store ? m_store->Fault() : engine::StoreFault::None;
}

void GameSaveController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameSaveController::OnApplicationQuit() { Save(); }

void GameSaveController::SetCommentStartCount(int star) {
    // A value of 0 becomes 1 and 9 becomes 5, so any answer leaves the count above zero and ends
    // the prompt in IsNeedShowCommented.
    data.CommentStartCount = std::clamp(star, kMinStars, kMaxStars);
}

bool GameSaveController::IsNeedShowCommented() const {
    return data.isCommentVersion && data.CommentStartCount <= 0 && data.FinishGameCount > kFinishesBeforeRating;
}

bool GameSaveController::CompareVersion(std::string_view newVersion, std::string_view oldVersion) {
    return GameData::CompareVersion(newVersion, oldVersion);
}

void GameSaveController::KeepUnreadable() {
    m_repairPending = true;
    // The same unreadable record found again (stored once more by an older copy, or
    // restored from a backup) is kept already: one key holds it.
    if (std::optional<std::string> kept = m_store->FindCopy(kUnreadablePrefix, kSaveKey)) {
        m_unreadableBackupKey = std::move(*kept);
        return;
    }
    m_pendingBackup = Backup{FreeBackupKey()};
    m_unreadableBackupKey = m_pendingBackup->key;
}

std::string GameSaveController::FreeBackupKey() const {
    const std::string base = std::string(kUnreadablePrefix) + CompactTimestamp(engine::DateTime::Now());
    std::string key = base;
    // Two records found within the same second get different keys: the base first, then the base
    // with "-2", "-3" and so on.
    for (int copy = 2; m_store->HasKey(key); ++copy) key = base + "-" + std::to_string(copy);
    return key;
}

bool GameSaveController::Write(const std::string& text) {
    if (!m_pendingBackup) return m_store->SetString(kSaveKey, text);
    engine::PreferenceBatch batch;
    batch.Copy(kSaveKey, m_pendingBackup->key).SetString(kSaveKey, text);
    if (!m_store->Apply(batch)) return false;
    engine::Log::Warning("the unreadable save data is kept as \"" + m_pendingBackup->key + "\"");
    m_pendingBackup.reset();
    return true;
}

}  // namespace hushvale
