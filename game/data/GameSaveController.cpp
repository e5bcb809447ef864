/*
 * Loads the player's record from a preference store, holds it in memory and writes it back as one
 * text. Loading has three outcomes: a sound record is used, a partly damaged one is used after its
 * original text is set aside, and an empty or unreadable one gives way to a new record.
 * m_storedText mirrors what the store holds, which lets a save tell whether anything changed. A
 * copy that fails during loading waits in m_pendingBackup and goes out with the next write.
 * InitFileData has to run before a save, because it opens the store.
 */
#include "game/data/GameSaveController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceBatch.h"
#include "game/data/GameDataJson.h"

namespace hushvale {
namespace {

constexpr const char* kOrganisation = "Hushvale";
constexpr const char* kApplication = "Hushvale";
constexpr int kMinStars = 1;
constexpr int kMaxStars = 5;
// The rating prompt waits for the second finished match.
constexpr int kFinishesBeforeRating = 1;

engine::PreferenceStore DefaultStore() {
    if (auto path = engine::PreferenceStore::DefaultPath(kOrganisation, kApplication)) {
        return engine::PreferenceStore(*path);
    }
    engine::Log::Warning("no user data folder: the save data is kept for this run only");
    return engine::PreferenceStore::InMemory();
}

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

void GameSaveController::OnInit() { InitFileData(); }

void GameSaveController::InitFileData() {
    // The store is opened once, so calling this again rereads the same store and does not ask the
    // factory for another.
    if (!m_store) m_store.emplace(s_storeFactory ? s_storeFactory() : DefaultStore());
    m_storedText = m_store->GetString(kSaveKey);
    if (!m_storedText.empty()) {
        GameDataJson::ReadResult read = GameDataJson::Read(m_storedText);
        if (read.data) {
            for (const std::string& problem : read.problems) engine::Log::Warning("save data: " + problem);
            // The damaged members fall back to defaults; keep the original for recovery.
            if (!read.problems.empty()) KeepUnreadable(m_storedText);
            data = std::move(*read.data);
            data.Init();
            return;
        }
        engine::Log::Error("save data could not be read: " + read.error);
        KeepUnreadable(m_storedText);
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
    const std::string text = GameDataJson::Write(data);
    if (text.empty()) {
        engine::Log::Error("save file fail!! saveContent is:" + text);
        return false;
    }
    // An unchanged text skips the write and still counts as success. m_storedText moves on only
    // after a write that worked, so a failed one is tried again by the next save.
    if (text != m_storedText && !Write(text)) {
        engine::Log::Error("the save data could not be stored; the previous save stays");
        return false;
    }
    m_storedText = text;
    engine::Log::Info("保存数据成功");
    return true;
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

void GameSaveController::KeepUnreadable(const std::string& text) {
    Backup backup{FreeBackupKey(), text};
    // Set even if the copy below fails, because the pending copy is later written under this same
    // key.
    m_unreadableBackupKey = backup.key;
    if (m_store->SetString(backup.key, backup.text)) {
        engine::Log::Warning("the unreadable save data is kept as \"" + backup.key + "\"");
        return;
    }
    engine::Log::Error("the unreadable save data could not be copied to \"" + backup.key +
                       "\" yet; the next save copies it before replacing it");
    m_pendingBackup = std::move(backup);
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
    batch.SetString(m_pendingBackup->key, m_pendingBackup->text).SetString(kSaveKey, text);
    // On failure the pending backup is kept, so the next save tries both entries again.
    if (!m_store->Apply(batch)) return false;
    engine::Log::Warning("the unreadable save data is kept as \"" + m_pendingBackup->key + "\"");
    m_pendingBackup.reset();
    return true;
}

}  // namespace hushvale
