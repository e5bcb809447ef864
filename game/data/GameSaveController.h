#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "framework/core/SceneSingleton.h"
#include "game/data/GameData.h"

namespace hushvale {

// Owns the player's one GameData record: loads it when the singleton initialises and
// writes it as one JSON text under kSaveKey. Changes live in memory until a save;
// call Save() whenever something worth keeping happened (rewards credited, focus
// lost, going to the background, quitting). A save of an unchanged record writes
// nothing, so calling it often is cheap. Main thread only.
class GameSaveController final : public framework::SceneSingleton<GameSaveController> {
public:
    using StoreFactory = std::function<engine::PreferenceStore()>;

    static constexpr std::string_view kSaveKey = "GameData_Hushvale";
    // An unreadable record is kept under this prefix plus the time it was found.
    static constexpr std::string_view kUnreadablePrefix = "GameData_Hushvale.unreadable-";

    // Where the record is kept, asked for once by each new controller: set it before
    // the first Instance() (tests pass an in-memory or temporary store). The default
    // is the store in the user's data folder.
    static void SetStoreFactory(StoreFactory factory);

    void InitFileData();
    void InitNewData();
    // False when nothing could be stored; the previous stored text then stays.
    bool SaveFileData();
    bool Save() { return SaveFileData(); }
    // The application lifecycle: paused = sent to the background.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    GameData& GData() { return data; }
    // The rating given in the prompt, 1 to 5 stars.
    void SetCommentStartCount(int star);
    bool IsNeedShowCommented() const;
    static bool CompareVersion(std::string_view newVersion, std::string_view oldVersion);

    // The key the last unreadable record was kept under; empty when there was none.
    const std::string& UnreadableBackupKey() const { return m_unreadableBackupKey; }
    engine::PreferenceStore& Store() { return *m_store; }

    GameData data;

protected:
    void OnInit() override;

private:
    struct Backup {
        std::string key;
        std::string text;
    };

    void UseStoredRecord(GameData record);
    void KeepUnreadable(const std::string& text);
    std::string FreeBackupKey() const;
    bool Write(const std::string& text);

    static inline StoreFactory s_storeFactory;

    std::optional<engine::PreferenceStore> m_store;
    // What the store holds under kSaveKey, as far as this run knows.
    std::string m_storedText;
    // An unreadable record not yet copied aside; the next save writes it together
    // with the new record, so the new one never replaces it alone.
    std::optional<Backup> m_pendingBackup;
    std::string m_unreadableBackupKey;
};

}  // namespace hushvale
