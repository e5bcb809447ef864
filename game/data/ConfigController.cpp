/*
 * Loads the tuning tables in a fixed series of steps, each turning a resource path into text, the
 * text into a typed table, and most tables into processed form. Faults gather in one shared
 * problem list, and the first missing required table also sets the fatal message. Duplicate keys
 * are checked after the last step, then the whole list is logged. After that the getters only
 * read: they answer from the tables' dictionaries or authored lists, and a table that did not load
 * shows up as null, an empty list or a fixed default, so callers need no separate check for it.
 */
#include "game/data/ConfigController.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ConfigAssets.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

// Must equal the number of cases in LoadStep, which run from 0 to 8. A step added there without
// raising this is never reached by LoadNow.
constexpr int kLoadSteps = 9;
constexpr int kOddsLevels = 5;

// Lets the list getters return a reference even when their table is absent. The vector is a
// function-local static, one for each T, so the reference stays valid after the getter returns.
template <class T>
const std::vector<T>& EmptyList() {
    static const std::vector<T> kEmpty;
    return kEmpty;
}

// Keys must be unique within an index; the first authored entry wins.
template <class List, class KeyOf>
void CheckUnique(const List& list, KeyOf keyOf, const std::string& what, std::vector<std::string>& problems) {
    // Reports only and leaves the list as it is. A key that occurs three times adds two lines,
    // since its first occurrence is the one that inserts.
    std::set<std::string> seen;
    for (const auto& entry : list) {
        const std::string key = keyOf(entry);
        if (!seen.insert(key).second) problems.push_back(what + ": duplicate key " + key);
    }
}

}  // namespace

std::optional<std::string> ConfigController::ReadText(std::string_view path) {
    // Calling an empty std::function throws, so an unset source is answered like an absent asset
    // and ends up as a "not found" problem.
    return m_textSource ? m_textSource(path) : std::nullopt;
}

void ConfigController::Require(bool present, std::string_view path, std::string_view fault) {
    // Only the first fault is kept, with the non-empty message serving as the flag. Later faults
    // still reach the player's log through m_problems, but FatalAsset and FatalFault keep
    // describing the first.
    if (present || !m_fatalError.empty()) return;
    m_fatalAsset = path;
    m_fatalFault = fault;
    m_fatalError = "The game's configuration \"" + std::string(path) + "\" is missing or broken (" +
                   std::string(fault) + "), so the game cannot start. Reinstalling the game should fix it.";
}

void ConfigController::LoadStep(int step) {
    // Shared by the steps: reads the text, parses it and returns the table, or null when the text
    // is absent or the reader rejects it. The reader is a parameter because each table has its own
    // type, which also decides the return type here.
    auto load = [this](std::string_view path, auto reader, bool required) {
        const std::optional<std::string> text = ReadText(path);
        // Taken before the reader runs, so that the first line added beyond this index belongs to
        // this asset and not to a table loaded earlier.
        const size_t firstProblem = m_problems.size();
        auto asset = text ? reader(path, *text, m_problems) : nullptr;
        if (!text) m_problems.push_back(std::string(path) + ": not found");
        // The first problem line names the table, the row and the field: "<path>: <where>: <what>".
        const std::string problem = m_problems.size() > firstProblem ? m_problems[firstProblem] : std::string();
        // Skips the path and the ": " after it. For "Config/PetConfig: not found" the path has 16
        // characters, so the cut at 18 leaves "not found". The min covers an empty problem, where
        // substr would throw for a position past the end.
        const size_t where = std::min(problem.size(), path.size() + 2);
        // Judged by the table's presence alone: a table that was read with field problems is not
        // fatal, its lines just stay in m_problems.
        if (required) Require(asset != nullptr, path, std::string_view(problem).substr(where));
        return asset;
    };
    switch (step) {
        case 0:
            config = load("Config/baseConfig", ConfigAssets::ReadBaseConfig, true);
            if (config) {
                config->Process();
                // Needs a non-null config, which is why it sits inside this check.
                FetchAllOneLevelProp();
            }
            break;
        // Not required: without this table GetAllAIBuildTask answers an empty list and boot goes
        // on. The same holds for the life story table in the next step.
        case 1: config2 = load("Config/baseConfig2", ConfigAssets::ReadBaseConfig2, false); break;
        case 2: lifeStoryConfig = load("Config/lifeStoryConfig", ConfigAssets::ReadLifeStoryConfig, false); break;
        case 3: {
            // Addresses of the members, so that index 0 to 2 fills tables 1 to 3 from the assets
            // with the same number. GetGhostBattleConfig relies on this pairing when it maps low,
            // medium and high to them.
            std::unique_ptr<GhostBattleConfig>* tables[] = {&ghostBattleConfig1, &ghostBattleConfig2, &ghostBattleConfig3};
            for (int i = 0; i < 3; ++i) {
                *tables[i] = load("Config/ghostBattleConfig" + std::to_string(i + 1), ConfigAssets::ReadGhostBattleConfig, true);
                if (*tables[i]) (*tables[i])->Process();
            }
            break;
        }
        case 4:
            mainGhostBattleConfig = load("Config/mainghostBattleConfig", ConfigAssets::ReadGhostBattleConfig, true);
            if (mainGhostBattleConfig) mainGhostBattleConfig->Process();
            break;
        case 5:
            ghostBufferConfig = load("Config/GhostBufferConfig", ConfigAssets::ReadGhostBufferConfig, true);
            if (ghostBufferConfig) ghostBufferConfig->Process();
            break;
        case 6:
            ghostBufferOddsConfig = load("Config/GhostBufferOddsConfig", ConfigAssets::ReadGhostBufferOddsConfig, true);
            if (ghostBufferOddsConfig) ghostBufferOddsConfig->Process();
            break;
        case 7:
            petConfig = load("Config/PetConfig", ConfigAssets::ReadPetConfig, true);
            if (petConfig) petConfig->Process();
            break;
        case 8:
            stageConfig = load("Config/StageConfig", ConfigAssets::ReadStageConfig, true);
            if (stageConfig) stageConfig->Process();
            break;
        default: break;
    }
}

void ConfigController::LoadNow() {
    for (int step = 0; step < kLoadSteps; ++step) LoadStep(step);
    // Has to run after the steps, as it looks into finished tables, and before ReportProblems,
    // which logs the lines it adds.
    ReportDuplicateKeys();
    ReportProblems();
    // Set even when a required table failed, so IsLoaded says that loading has run, not that it
    // succeeded. Boot has to look at FatalError for that.
    m_loaded = true;
}

// Adds lines to the problem list without calling Require, so a duplicate key never stops the boot.
// Numeric ids are turned into text because CheckUnique compares strings.
void ConfigController::ReportDuplicateKeys() {
    if (config) {
        CheckUnique(config->__PropConfig, [](const PropConfig& p) { return p.Key(); }, "Config/baseConfig props", m_problems);
        CheckUnique(config->__CharactorDatas, [](const CharactorConfig& c) { return std::to_string(c.ID); },
                    "Config/baseConfig survivor looks", m_problems);
        CheckUnique(config->__GhostCharactorDatas, [](const GhostCharactorConfig& c) { return std::to_string(c.ID); },
                    "Config/baseConfig ghost looks", m_problems);
    }
    if (stageConfig) {
        CheckUnique(stageConfig->stageList, [](const Stage& s) { return std::to_string(s.ID); }, "Config/StageConfig",
                    m_problems);
    }
    if (petConfig) {
        CheckUnique(petConfig->petConfigList, [](const SinglePetConfig& p) { return std::to_string(p.petId); },
                    "Config/PetConfig", m_problems);
    }
}

void ConfigController::ReportProblems() {
    for (const std::string& problem : m_problems) engine::Log::Warning(problem);
    if (!m_fatalError.empty()) engine::Log::Error(m_fatalError);
}

void ConfigController::FetchAllOneLevelProp() {
    // A reload replaces the records, so the old pointers must go with them.
    AllOneLevelProps.clear();
    // The pointers address elements inside config->__PropConfig, so they hold only as long as that
    // vector is neither resized nor replaced.
    for (const PropConfig& prop : config->__PropConfig) AllOneLevelProps.push_back(&prop);
}

// An unknown id falls back to the first authored look instead of null, so a stale id still gives
// something to show. Null comes back only when the table is absent or its list is empty. The
// dictionary is keyed by the id's decimal text, hence the conversion.
const CharactorConfig* ConfigController::GetCharactor(int id) const {
    if (!config || config->__CharactorDatas.empty()) return nullptr;
    auto it = config->runtime_CharacorDataDict2.find(std::to_string(id));
    return it != config->runtime_CharacorDataDict2.end() ? it->second : &config->__CharactorDatas.front();
}

const std::vector<CharactorConfig>& ConfigController::GetAllCharactors() const {
    return config ? config->__CharactorDatas : EmptyList<CharactorConfig>();
}

// Same fallback as GetCharactor: the first authored ghost look stands in for an unknown id.
const GhostCharactorConfig* ConfigController::GetGhostCharactor(int id) const {
    if (!config || config->__GhostCharactorDatas.empty()) return nullptr;
    auto it = config->runtime_GhostCharacorDataDict2.find(std::to_string(id));
    return it != config->runtime_GhostCharacorDataDict2.end() ? it->second : &config->__GhostCharactorDatas.front();
}

const std::vector<GhostCharactorConfig>& ConfigController::GetAllGhostCharactors() const {
    return config ? config->__GhostCharactorDatas : EmptyList<GhostCharactorConfig>();
}

const PropConfig* ConfigController::GetPropConfig(std::string_view name) const {
    if (!config) return nullptr;
    auto it = config->runtime_PropConfigDict.find(std::string(name));
    return it == config->runtime_PropConfigDict.end() ? nullptr : it->second;
}

// An empty name is logged as an error, while an unknown name quietly gives null. What happens for
// a level the prop lacks is up to GetLevel.
const SingleProp* ConfigController::GetSinglePropConfig(std::string_view name, int level) const {
    if (name.empty()) {
        engine::Log::Error(std::string(name) + " try GetSinglePropConfig key is null");
        return nullptr;
    }
    const PropConfig* prop = GetPropConfig(name);
    return prop ? prop->GetLevel(level) : nullptr;
}

const GhostConfig* ConfigController::GetGhostConfig(int level) const {
    if (!config) return nullptr;
    auto it = config->runtime_GhostConfigDict.find(level);
    return it == config->runtime_GhostConfigDict.end() ? nullptr : it->second;
}

const GhostConfig* ConfigController::GetGhostBattleConfig(int level, GhostAILevel aiLevel) const {
    // Stays null for a value outside the four cases as well as for a table that did not load, so
    // both give null below.
    const GhostBattleConfig* table = nullptr;
    switch (aiLevel) {
        case GhostAILevel::LevelLow: table = ghostBattleConfig1.get(); break;
        case GhostAILevel::LevelMedium: table = ghostBattleConfig2.get(); break;
        case GhostAILevel::LevelHigh: table = ghostBattleConfig3.get(); break;
        case GhostAILevel::Level2Man: table = mainGhostBattleConfig.get(); break;
    }
    return table ? table->Get(level) : nullptr;
}

// The level is accepted but unused: one entry holds the values of all levels, and
// GetSingleGhostBufferConfigValue picks among them.
const SingleGhostBufferConfig* ConfigController::GetSingleGhostBufferConfig(GhostBufferType type, int) const {
    if (!ghostBufferConfig) return nullptr;
    auto it = ghostBufferConfig->ghostBuffDict.find(type);
    return it == ghostBufferConfig->ghostBuffDict.end() ? nullptr : it->second;
}

float ConfigController::GetSingleGhostBufferConfigValue(GhostBufferType type, int level) const {
    const SingleGhostBufferConfig* entry = GetSingleGhostBufferConfig(type, level);
    if (!entry) {
        engine::Log::Warning("GetSingleGhostBufferConfigValue fail:buffType:" + std::string(EnumName(type)) +
                             ",level:" + std::to_string(level));
        return 1.0f;
    }
    // Levels count from 1 while mValue counts from 0. With three values, level 3 reads index 2,
    // and levels 0 and 4 give 1.0. Unlike a missing entry, a level out of range is not logged.
    if (level < 1 || static_cast<size_t>(level) > entry->mValue.size()) return 1.0f;
    return entry->mValue[static_cast<size_t>(level) - 1];
}

const std::unordered_map<int, const SingleGhostBufferOddsConfig*>& ConfigController::GetAllGhostBufferOddsConfig()
    const {
    static const std::unordered_map<int, const SingleGhostBufferOddsConfig*> kNone;
    return ghostBufferOddsConfig ? ghostBufferOddsConfig->ghostBuffOddsDict : kNone;
}

// Returns a copy because the fallback is a local object. For a second without an entry, the
// fallback carries that second and the values 1, 0, 0, 0, 0, so the list has its five entries and
// the first takes all the odds.
SingleGhostBufferOddsConfig ConfigController::GetSingleGhostBufferOddsConfig(int triggerSecond) const {
    const auto& all = GetAllGhostBufferOddsConfig();
    if (auto it = all.find(triggerSecond); it != all.end()) return *it->second;
    engine::Log::Warning("GetSingleBhostBufferOddsConfig fail:triggerSecond:" + std::to_string(triggerSecond));
    SingleGhostBufferOddsConfig fallback;
    fallback.mTriggerSecond = triggerSecond;
    fallback.mValue.assign(kOddsLevels, 0.0f);
    fallback.mValue[0] = 1.0f;
    return fallback;
}

const std::vector<OneStoryConfig>& ConfigController::GetAllLifeStoryConfig() const {
    return lifeStoryConfig ? lifeStoryConfig->storyConfigList : EmptyList<OneStoryConfig>();
}

const std::vector<SinglePetConfig>& ConfigController::GetAllPetConfig() const {
    return petConfig ? petConfig->petConfigList : EmptyList<SinglePetConfig>();
}

// Null for an unknown id, without the first-entry fallback that the look getters use.
const SinglePetConfig* ConfigController::GetPetConfig(std::string_view petId) const {
    if (!petConfig) return nullptr;
    auto it = petConfig->petDict.find(std::string(petId));
    return it == petConfig->petDict.end() ? nullptr : it->second;
}

const std::vector<TaskConfig>& ConfigController::GetAllTask() const {
    return config ? config->__TaskConfigs : EmptyList<TaskConfig>();
}

const std::vector<TutorialTaskConfig>& ConfigController::GetAllTutorialTask() const {
    return config ? config->__TutorialConfigs : EmptyList<TutorialTaskConfig>();
}

const std::vector<AITaskConfig>& ConfigController::GetAllAIBuildTask() const {
    return config2 ? config2->__TaskConfigs : EmptyList<AITaskConfig>();
}

const Stage* ConfigController::GetStage(int levelID) const {
    if (!stageConfig) return nullptr;
    auto it = stageConfig->stageDict.find(levelID);
    return it == stageConfig->stageDict.end() ? nullptr : it->second;
}

}  // namespace hushvale
