#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/SceneSingleton.h"
#include "game/data/BaseConfig.h"
#include "game/data/GhostBufferConfig.h"
#include "game/data/GhostConfig.h"
#include "game/data/MetaConfigs.h"

namespace hushvale {

// The read-only tuning tables, loaded once at boot and indexed for lookups.
// A required table that is missing or of the wrong class is a fatal authoring
// fault: FatalError() says which, and boot stops with that message.
class ConfigController final : public framework::SceneSingleton<ConfigController> {
public:
    // Answers an asset's JSON text by resource path, or nothing when it is absent.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

    void SetTextSource(TextSource source) { m_textSource = std::move(source); }
    // Every table at once: they are small (about a millisecond in all), so the boot does not
    // spread them over frames.
    void LoadNow();
    bool IsLoaded() const { return m_loaded; }
    const std::string& FatalError() const { return m_fatalError; }
    // The asset of the fatal fault and what is wrong in it (table, row, field), for
    // the player's message.
    const std::string& FatalAsset() const { return m_fatalAsset; }
    const std::string& FatalFault() const { return m_fatalFault; }
    const std::vector<std::string>& Problems() const { return m_problems; }

    const CharactorConfig* GetCharactor(int id) const;
    const std::vector<CharactorConfig>& GetAllCharactors() const;
    const GhostCharactorConfig* GetGhostCharactor(int id) const;
    const std::vector<GhostCharactorConfig>& GetAllGhostCharactors() const;
    const PropConfig* GetPropConfig(std::string_view name) const;
    const SingleProp* GetSinglePropConfig(std::string_view name, int level) const;
    const GhostConfig* GetGhostConfig(int level) const;
    const GhostConfig* GetGhostBattleConfig(int level, GhostAILevel aiLevel) const;
    const SingleGhostBufferConfig* GetSingleGhostBufferConfig(GhostBufferType type, int level) const;
    float GetSingleGhostBufferConfigValue(GhostBufferType type, int level) const;
    // The map's values are borrowed pointers, so copying the map does not copy the entries they
    // lead to.
    const std::unordered_map<int, const SingleGhostBufferOddsConfig*>& GetAllGhostBufferOddsConfig() const;
    // Returned by value, unlike the pointer lookups, so the caller's copy stays valid on its own.
    SingleGhostBufferOddsConfig GetSingleGhostBufferOddsConfig(int triggerSecond) const;
    const std::vector<OneStoryConfig>& GetAllLifeStoryConfig() const;
    // In authored order.
    const std::vector<SinglePetConfig>& GetAllPetConfig() const;
    const SinglePetConfig* GetPetConfig(std::string_view petId) const;
    const std::vector<TaskConfig>& GetAllTask() const;
    const std::vector<TutorialTaskConfig>& GetAllTutorialTask() const;
    const std::vector<AITaskConfig>& GetAllAIBuildTask() const;
    // Null while stageConfig is empty. Ownership stays here, so replacing the table leaves earlier
    // results dangling.
    const StageConfig* GetStageConfig() const { return stageConfig.get(); }
    const Stage* GetStage(int levelID) const;

    // The table pointers start null, and being public they can be reseated from outside. Doing so
    // destroys the old table and with it everything borrowed from it.
    std::unique_ptr<BaseConfig> config;
    std::unique_ptr<BaseConfig2> config2;
    std::unique_ptr<LifeStoryConfig> lifeStoryConfig;
    std::unique_ptr<GhostBattleConfig> ghostBattleConfig1;
    std::unique_ptr<GhostBattleConfig> ghostBattleConfig2;
    std::unique_ptr<GhostBattleConfig> ghostBattleConfig3;
    std::unique_ptr<GhostBattleConfig> mainGhostBattleConfig;
    std::unique_ptr<GhostBufferConfig> ghostBufferConfig;
    std::unique_ptr<GhostBufferOddsConfig> ghostBufferOddsConfig;
    std::unique_ptr<StageConfig> stageConfig;
    std::unique_ptr<PetConfig> petConfig;
    // Borrowed pointers: this list keeps no PropConfig alive.
    std::vector<const PropConfig*> AllOneLevelProps;

private:
    void LoadStep(int step);
    std::optional<std::string> ReadText(std::string_view path);
    void Require(bool present, std::string_view path, std::string_view fault);
    void FetchAllOneLevelProp();
    void ReportDuplicateKeys();
    void ReportProblems();

    TextSource m_textSource;
    std::vector<std::string> m_problems;
    std::string m_fatalError;
    std::string m_fatalAsset;
    std::string m_fatalFault;
    bool m_loaded = false;
};

}  // namespace hushvale
