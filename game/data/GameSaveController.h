#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/prefs/InstanceLock.h"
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
    // The user's data folder is named after these.
    static constexpr const char* kOrganisation = "Hushvale";
    static constexpr const char* kApplication = "Hushvale";
    // An unreadable record is kept under this prefix plus the time it was found.
    static constexpr std::string_view kUnreadablePrefix = "GameData_Hushvale.unreadable-";

    // Where the record is kept, asked for once by each new controller: set it before
    // the first Instance() (tests pass an in-memory or temporary store). The default
    // is the store in the user's data folder, locked for this process beside it.
    static void SetStoreFactory(StoreFactory factory);

    // Raised after every save that could not be stored, with the reason.
    static inline engine::Event<engine::StoreFault> OnSaveFailed;

    void InitFileData();
    void InitNewData();
    // False when nothing could be stored (the previous stored text then stays), and
    // always while the store cannot be written.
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
    // Why saves fail now; None while they are kept.
    engine::StoreFault SaveFault() const;
    // Another copy of the game holds the save: this one must not write it, nor go on.
    bool IsAnotherCopyRunning() const { return m_anotherCopyRunning; }

    GameData data;

protected:
    void OnInit() override;

private:
    // The unreadable record goes to `key`: a copy of what the store holds, whatever its type.
    struct Backup {
        std::string key;
    };

    void SaveOnLifecycle();
    void OpenStore();
    engine::PreferenceStore OpenDefaultStore();
    void ReadStoredRecord();
    void KeepUnreadable();
    std::string FreeBackupKey() const;
    bool Write(const std::string& text);
    bool Fail(const std::string& reason);

    static inline StoreFactory s_storeFactory;
    // Held for the life of the process, once taken.
    static inline engine::InstanceLock s_instanceLock;

    std::optional<engine::PreferenceStore> m_store;
    // What the store holds under kSaveKey, as far as this run knows.
    std::string m_storedText;
    // An unreadable record not yet copied aside; the next save copies it in the same
    // transaction that writes the new record, so the new one never replaces it alone.
    std::optional<Backup> m_pendingBackup;
    std::string m_unreadableBackupKey;
    // The stored record is unreadable: the repaired one replaces it at load.
    bool m_repairPending = false;
    bool m_anotherCopyRunning = false;
};

}  // namespace hushvale
