/*
 * Turns the JSON text of one configuration asset into its typed struct, or into null plus lines
 * saying what was wrong. Each public reader takes the same steps: Open parses the text and checks
 * its class, a local Reader walks the fields into a fresh struct, and Checked hands that struct
 * over or drops it. Trouble comes in two grades: a problem leaves a default in place, while a
 * fault is also counted and refuses the asset. Reading goes on after a fault, so one call reports
 * as much as it can. No runtime index is built here.
 */
#include "game/data/ConfigAssets.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonInt.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

using Json = nlohmann::json;

// A required field the game cannot do without: missing or of the wrong type, it makes
// the whole asset unusable. Other fields keep their defaults, with a problem line.
enum class Need { Optional, Required };

// Walks one asset's JSON, remembering where it is for the problem lines.
class Reader final {
public:
    // The asset name is copied, but the problem list is held by reference and must outlive the
    // Reader. Pass the Reader itself by reference too: a copy would count its own faults, and
    // Checked would not see them.
    Reader(std::string_view asset, std::vector<std::string>& problems) : m_asset(asset), m_problems(problems) {}

    // A line reads like "Config/fuzz: __PropConfig[2].sprite: missing". Problems alone do not
    // refuse an asset, so a successful read may add lines as well: test the returned pointer, not
    // whether the list is empty.
    void Problem(const std::string& path, const std::string& what) {
        m_problems.push_back(m_asset + ": " + path + ": " + what);
    }
    // Counts the fault but neither throws nor stops the walk; a helper that cannot go on has to
    // return by itself.
    void Fault(const std::string& path, const std::string& what) {
        Problem(path, what);
        ++m_faults;
    }
    // Uses a count of its own rather than the size of the problem list, which also holds harmless
    // problems and whatever the caller had in it before.
    bool HasFaults() const { return m_faults > 0; }

    // Assigns only when the value passes, so after a missing or wrong value the struct still holds
    // what it was built with. FitsInt has to come first because get<int>() converts a number
    // without checking its range.
    void Read(const Json& object, const std::string& path, const char* field, int& out, Need need = Need::Optional) {
        const Json* value = Find(object, path, field, need);
        if (!value) return;
        if (engine::FitsInt(*value)) {
            out = value->get<int>();
        } else {
            Report(need, Join(path, field), "expected a whole number");
        }
    }
    void Read(const Json& object, const std::string& path, const char* field, float& out, Need need = Need::Optional) {
        const Json* value = Find(object, path, field, need);
        if (!value) return;
        // The same order matters here: get<float>() narrows a number without complaint.
        if (engine::FitsFloat(*value)) {
            out = value->get<float>();
        } else {
            Report(need, Join(path, field), "expected a number");
        }
    }
    void Read(const Json& object, const std::string& path, const char* field, std::string& out,
              Need need = Need::Optional) {
        const Json* value = Find(object, path, field, need);
        if (!value) return;
        if (value->is_string()) {
            out = value->get<std::string>();
        } else {
            Report(need, Join(path, field), "expected a text");
        }
    }
    void Read(const Json& object, const std::string& path, const char* field, SpriteRef& out,
              Need need = Need::Optional) {
        // A sprite is written as a plain text. Passing its name selects the std::string overload,
        // so sprites follow the same rules and give the same messages as texts.
        Read(object, path, field, out.name, need);
    }
    // A required count that must be above 0 (a time limit, a level).
    void ReadPositive(const Json& object, const std::string& path, const char* field, int& out) {
        // Remembers the count so that one bad value gives one fault. If Read has already failed,
        // out still holds its default, and a default of 0 would otherwise be reported a second
        // time as "must be above 0, not 0".
        const size_t faults = m_faults;
        Read(object, path, field, out, Need::Required);
        if (m_faults == faults && out <= 0) Fault(Join(path, field), "must be above 0, not " + std::to_string(out));
    }
    // Enumerations are written by member name (or, leniently, by number).
    template <class E>
    void ReadEnum(const Json& object, const std::string& path, const char* field, E& out, Need need = Need::Optional) {
        const Json* value = Find(object, path, field, need);
        if (!value) return;
        if (value->is_string()) {
            // An unknown name does not return here but drops to the report below, with out
            // unchanged. Since dump() writes JSON, the text Foo is reported with its quotes, as
            // not a member name: "Foo".
            if (auto parsed = ParseEnum<E>(value->get<std::string>())) {
                out = *parsed;
                return;
            }
        } else if (engine::FitsInt(*value)) {
            out = static_cast<E>(value->get<int>());
            return;
        }
        // A list or object is named by its type: dumping it recurses as deep as the text nests.
        Report(need, Join(path, field),
               "not a member name: " + (value->is_structured() ? std::string(value->type_name()) : value->dump()));
    }
    template <class T, class ReadItem>
    void ReadList(const Json& object, const std::string& path, const char* field, std::vector<T>& out, ReadItem item,
                  Need need = Need::Optional) {
        // The need covers the list itself, which must be present and an array. An empty array
        // satisfies Required, and the fields inside the rows state their own needs.
        const Json* value = Find(object, path, field, need);
        if (!value) return;
        if (!value->is_array()) {
            Report(need, Join(path, field), "expected a list");
            return;
        }
        for (size_t i = 0; i < value->size(); ++i) {
            // Paths grow with the nesting: the first ghost of the second stage is
            // "stageList[1].ghostInfos[0]".
            const std::string itemPath = Join(path, field) + "[" + std::to_string(i) + "]";
            // The row is added before it is read, so a bad row still takes its place and the later
            // ones keep the index they have in the text. The item reader writes straight into the
            // last element and must not add to the same list, since growth could move the row it
            // is filling.
            out.emplace_back();
            item((*value)[i], itemPath, out.back());
        }
    }
    void ReadFloats(const Json& object, const std::string& path, const char* field, std::vector<float>& out) {
        // A bad entry keeps the 0 it was created with and is only a problem, not a fault: [1, "x",
        // 3] is read as 1, 0, 3 and the asset can still be accepted.
        ReadList(object, path, field, out, [this](const Json& v, const std::string& p, float& f) {
            if (engine::FitsFloat(v)) {
                f = v.get<float>();
            } else {
                Problem(p, "expected a number");
            }
        });
    }
    // A row that is no object is a fault: its required fields are all missing.
    bool IsObject(const Json& value, const std::string& path) {
        // The fault counts even in an optional list: a single text among the "__TaskConfigs" rows
        // refuses the whole BaseConfig. Callers return on false, which spares the list a "missing"
        // line for each required field of the row.
        if (value.is_object()) return true;
        Fault(path, "expected an object");
        return false;
    }

private:
    // The top level has an empty path, so its fields appear without a leading dot: "" and
    // "stageList" give "stageList", while "stageList[0]" and "ID" give "stageList[0].ID".
    static std::string Join(const std::string& path, const char* field) {
        return path.empty() ? std::string(field) : path + "." + field;
    }
    void Report(Need need, const std::string& path, const std::string& what) {
        if (need == Need::Required) {
            Fault(path, what);
        } else {
            Problem(path, what);
        }
    }
    // A missing optional field keeps its default silently: older assets lack newer fields.
    const Json* Find(const Json& object, const std::string& path, const char* field, Need need) {
        // An explicit null counts as missing. The pointer returned points into the parsed
        // document, so it is good only while the root held by the calling reader lives.
        auto it = object.find(field);
        if (it != object.end() && !it->is_null()) return &*it;
        if (need == Need::Required) Fault(Join(path, field), "missing");
        return nullptr;
    }

    std::string m_asset;
    std::vector<std::string>& m_problems;
    size_t m_faults = 0;
};

// An asset with a fault in a required field is refused whole.
template <class Asset>
std::unique_ptr<Asset> Checked(const Reader& r, std::unique_ptr<Asset> asset) {
    // Belongs at the very end of a reader, after the last field: faults recorded later would not
    // be seen. On a fault the half-filled struct is destroyed on return.
    return r.HasFaults() ? nullptr : std::move(asset);
}

// Parses the text and checks the asset's class; null on failure, with a problem line.
std::optional<Json> Open(std::string_view asset, std::string_view json, std::string_view expectedClass,
                         std::vector<std::string>& problems) {
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw. That is
    // tested together with a root that is valid JSON but no object, such as a bare list.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(std::string(asset) + ": not a JSON object");
        return std::nullopt;
    }
    auto cls = root.find("class");
    // The class has to match exactly. Some assets share field names, so without this check
    // BaseConfig2 text could be partly read as a BaseConfig, both having "__TaskConfigs".
    if (cls == root.end() || !cls->is_string() || cls->get<std::string>() != expectedClass) {
        problems.push_back(std::string(asset) + ": is not a " + std::string(expectedClass));
        return std::nullopt;
    }
    return root;
}

void ReadLevel(Reader& r, const Json& j, const std::string& p, SingleProp& level) {
    // Past this point only "level" is required; the other fields may be absent and keep their
    // defaults.
    if (!r.IsObject(j, p)) return;
    r.ReadPositive(j, p, "level", level.level);
    r.Read(j, p, "propName", level.propName);
    r.Read(j, p, "sprite", level.sprite);
    r.Read(j, p, "sprite2", level.sprite2);
    r.Read(j, p, "bullet", level.bullet);
    r.Read(j, p, "priceCoin", level.priceCoin);
    r.Read(j, p, "priceElectricity", level.priceElectricity);
    r.Read(j, p, "priceSpecial", level.priceSpecial);
    r.Read(j, p, "outputCoin", level.outputCoin);
    r.Read(j, p, "outputElectricity", level.outputElectricity);
    r.Read(j, p, "blood", level.blood);
    // Looked up directly, not through Find. An absent condition leaves the defaults, but one that
    // is present and no object, null included, is a fault.
    if (auto condition = j.find("condition"); condition != j.end() && r.IsObject(*condition, p + ".condition")) {
        r.Read(*condition, p + ".condition", "target", level.condition.target);
        r.Read(*condition, p + ".condition", "level", level.condition.level);
    }
    r.Read(j, p, "attack", level.attack);
    r.Read(j, p, "attckRange", level.attckRange);
    r.Read(j, p, "content", level.content);
}

void ReadProp(Reader& r, const Json& j, const std::string& p, PropConfig& prop) {
    if (!r.IsObject(j, p)) return;
    // The sprite, the type and the list of levels are what a prop cannot do without. One prop
    // lacking any of them refuses the whole asset, not just its own row.
    r.Read(j, p, "sprite", prop.sprite, Need::Required);
    r.ReadEnum(j, p, "propType", prop.propType, Need::Required);
    r.Read(j, p, "propName", prop.propName);
    r.Read(j, p, "type", prop.type);
    r.ReadList(j, p, "LevelProp", prop.LevelProp,
               [&r](const Json& v, const std::string& path, SingleProp& level) { ReadLevel(r, v, path, level); },
               Need::Required);
}

void ReadGhostRow(Reader& r, const Json& j, const std::string& p, GhostConfig& row) {
    if (!r.IsObject(j, p)) return;
    // Shared by BaseConfig and GhostBattleConfig, so a field made required here becomes required
    // in both.
    r.ReadPositive(j, p, "level", row.level);
    r.Read(j, p, "blood", row.blood);
    r.Read(j, p, "attack", row.attack);
    r.Read(j, p, "attackSpeed", row.attackSpeed);
    r.Read(j, p, "speed", row.speed);
    r.Read(j, p, "attck2Uplevel", row.attck2Uplevel);
    r.Read(j, p, "time2Uplevel", row.time2Uplevel);
}

void ReadTask(Reader& r, const Json& j, const std::string& p, TaskConfig& task) {
    if (!r.IsObject(j, p)) return;
    r.Read(j, p, "PropName", task.PropName);
    r.Read(j, p, "beginLevel", task.beginLevel);
    r.Read(j, p, "targetLevel", task.targetLevel);
}

void ReadTutorial(Reader& r, const Json& j, const std::string& p, TutorialTaskConfig& task) {
    if (!r.IsObject(j, p)) return;
    r.Read(j, p, "taskID", task.taskID);
    r.Read(j, p, "description", task.description);
    auto single = j.find("singleTutorial");
    // An absent singleTutorial ends the function here, so any further field of the task itself has
    // to be read above this point.
    if (single == j.end()) return;
    const std::string sp = p + ".singleTutorial";
    if (!r.IsObject(*single, sp)) return;
    SingleTutorialTaskConfig& s = task.singleTutorial;
    r.Read(*single, sp, "PropName", s.PropName);
    r.Read(*single, sp, "targetLevel", s.targetLevel);
    r.Read(*single, sp, "number", s.number);
    r.Read(*single, sp, "coin", s.coin);
    r.Read(*single, sp, "power", s.power);
    r.Read(*single, sp, "specialCoin", s.specialCoin);
}

template <class Look>
void ReadLookCommon(Reader& r, const Json& j, const std::string& p, Look& look) {
    // The two look types share these member names, which is all the template asks for. The caller
    // checks that the row is an object first. ID must be present, but 0 and negative numbers pass.
    r.Read(j, p, "ID", look.ID, Need::Required);
    r.Read(j, p, "uiSprite", look.uiSprite);
    r.Read(j, p, "headSprite", look.headSprite);
    r.Read(j, p, "sleepSprite", look.sleepSprite);
    r.Read(j, p, "animator", look.animator);
}

}  // namespace

std::unique_ptr<BaseConfig> ConfigAssets::ReadBaseConfig(std::string_view asset, std::string_view json,
                                                         std::vector<std::string>& problems) {
    auto root = Open(asset, json, "BaseConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<BaseConfig>();
    r.ReadList(*root, "", "__GhostCharactorDatas", config->__GhostCharactorDatas,
               [&r](const Json& j, const std::string& p, GhostCharactorConfig& look) {
                   if (!r.IsObject(j, p)) return;
                   ReadLookCommon(r, j, p, look);
                   r.Read(j, p, "identityContent", look.identityContent);
               });
    r.ReadList(*root, "", "__CharactorDatas", config->__CharactorDatas,
               [&r](const Json& j, const std::string& p, CharactorConfig& look) {
                   if (!r.IsObject(j, p)) return;
                   ReadLookCommon(r, j, p, look);
                   r.Read(j, p, "bigHeadSprite", look.bigHeadSprite);
               });
    // The one required list of this asset: {"class": "BaseConfig", "__PropConfig": []} is accepted
    // with everything empty, while the same text without "__PropConfig" returns null.
    r.ReadList(
        *root, "", "__PropConfig", config->__PropConfig,
        [&r](const Json& j, const std::string& p, PropConfig& prop) { ReadProp(r, j, p, prop); }, Need::Required);
    r.ReadList(*root, "", "__GhostConfig", config->__GhostConfig,
               [&r](const Json& j, const std::string& p, GhostConfig& row) { ReadGhostRow(r, j, p, row); });
    r.ReadList(*root, "", "__TaskConfigs", config->__TaskConfigs,
               [&r](const Json& j, const std::string& p, TaskConfig& task) { ReadTask(r, j, p, task); });
    r.ReadList(*root, "", "__TutorialConfigs", config->__TutorialConfigs,
               [&r](const Json& j, const std::string& p, TutorialTaskConfig& task) { ReadTutorial(r, j, p, task); });
    // The runtime_ indexes are still empty in the returned config. Process is left to the caller,
    // once the lists are final.
    return Checked(r, std::move(config));
}

std::unique_ptr<BaseConfig2> ConfigAssets::ReadBaseConfig2(std::string_view asset, std::string_view json,
                                                           std::vector<std::string>& problems) {
    auto root = Open(asset, json, "BaseConfig2", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<BaseConfig2>();
    r.ReadList(*root, "", "__TaskConfigs", config->__TaskConfigs,
               [&r](const Json& j, const std::string& p, AITaskConfig& task) {
                   // The row also passes as a TaskConfig, so the shared fields are read in one
                   // place.
                   ReadTask(r, j, p, task);
                   // ReadTask has already recorded the fault for a row that is no object, but its
                   // return ends only ReadTask, so the row is tested again without a second fault.
                   if (!j.is_object()) return;
                   r.Read(j, p, "taskCount", task.taskCount);
                   r.Read(j, p, "content", task.content);
               });
    return Checked(r, std::move(config));
}

std::unique_ptr<LifeStoryConfig> ConfigAssets::ReadLifeStoryConfig(std::string_view asset, std::string_view json,
                                                                   std::vector<std::string>& problems) {
    auto root = Open(asset, json, "LifeStoryConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<LifeStoryConfig>();
    r.ReadList(*root, "", "storyConfigList", config->storyConfigList,
               [&r](const Json& j, const std::string& p, OneStoryConfig& row) {
                   if (!r.IsObject(j, p)) return;
                   // An unknown story type is only a problem: the row stays in the list with its
                   // default type.
                   r.ReadEnum(j, p, "mType", row.mType);
                   r.Read(j, p, "mHead", row.mHead);
                   r.Read(j, p, "mEnglishKey", row.mEnglishKey);
               });
    return Checked(r, std::move(config));
}

std::unique_ptr<GhostBattleConfig> ConfigAssets::ReadGhostBattleConfig(std::string_view asset, std::string_view json,
                                                                       std::vector<std::string>& problems) {
    auto root = Open(asset, json, "GhostBattleConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<GhostBattleConfig>();
    // Required here, although the list of the same name in BaseConfig is optional.
    r.ReadList(
        *root, "", "__GhostConfig", config->__GhostConfig,
        [&r](const Json& j, const std::string& p, GhostConfig& row) { ReadGhostRow(r, j, p, row); }, Need::Required);
    return Checked(r, std::move(config));
}

std::unique_ptr<GhostBufferConfig> ConfigAssets::ReadGhostBufferConfig(std::string_view asset, std::string_view json,
                                                                       std::vector<std::string>& problems) {
    auto root = Open(asset, json, "GhostBufferConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<GhostBufferConfig>();
    r.ReadList(*root, "", "ghostBufferConfigList", config->ghostBufferConfigList,
               [&r](const Json& j, const std::string& p, SingleGhostBufferConfig& row) {
                   if (!r.IsObject(j, p)) return;
                   // Unlike the story type, an unknown name here refuses the asset.
                   r.ReadEnum(j, p, "mType", row.mType, Need::Required);
                   r.Read(j, p, "englishKey", row.englishKey);
                   r.ReadFloats(j, p, "mValue", row.mValue);
                   // The entries are bare texts, not fields of an object, so the SpriteRef
                   // overload of Read cannot fetch them and the name is set by hand. A wrong entry
                   // keeps its place with the default name.
                   r.ReadList(j, p, "mWeaponSp", row.mWeaponSp, [&r](const Json& v, const std::string& sp, SpriteRef& s) {
                       if (v.is_string()) {
                           s.name = v.get<std::string>();
                       } else {
                           r.Problem(sp, "expected a text");
                       }
                   });
               });
    return Checked(r, std::move(config));
}

std::unique_ptr<GhostBufferOddsConfig> ConfigAssets::ReadGhostBufferOddsConfig(std::string_view asset,
                                                                               std::string_view json,
                                                                               std::vector<std::string>& problems) {
    auto root = Open(asset, json, "GhostBufferOddsConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<GhostBufferOddsConfig>();
    // GhostBufferConfig uses the same list name for rows of another shape; the class checked by
    // Open keeps the two apart.
    r.ReadList(*root, "", "ghostBufferConfigList", config->ghostBufferConfigList,
               [&r](const Json& j, const std::string& p, SingleGhostBufferOddsConfig& row) {
                   if (!r.IsObject(j, p)) return;
                   r.Read(j, p, "mTriggerSecond", row.mTriggerSecond, Need::Required);
                   r.ReadFloats(j, p, "mValue", row.mValue);
               });
    return Checked(r, std::move(config));
}

std::unique_ptr<PetConfig> ConfigAssets::ReadPetConfig(std::string_view asset, std::string_view json,
                                                       std::vector<std::string>& problems) {
    auto root = Open(asset, json, "PetConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<PetConfig>();
    r.ReadList(*root, "", "petConfigList", config->petConfigList,
               [&r](const Json& j, const std::string& p, SinglePetConfig& pet) {
                   if (!r.IsObject(j, p)) return;
                   // The id is the one field a pet must have; its texts, head and animator may be
                   // missing.
                   r.Read(j, p, "petId", pet.petId, Need::Required);
                   r.Read(j, p, "name_englishKey", pet.name_englishKey);
                   r.Read(j, p, "content_englishKey", pet.content_englishKey);
                   r.Read(j, p, "head", pet.head);
                   r.Read(j, p, "unlockType", pet.unlockType);
                   r.Read(j, p, "animator", pet.animator);
               });
    return Checked(r, std::move(config));
}

std::unique_ptr<StageConfig> ConfigAssets::ReadStageConfig(std::string_view asset, std::string_view json,
                                                           std::vector<std::string>& problems) {
    auto root = Open(asset, json, "StageConfig", problems);
    if (!root) return nullptr;
    Reader r(asset, problems);
    auto config = std::make_unique<StageConfig>();
    r.ReadList(*root, "", "stageList", config->stageList, [&r](const Json& j, const std::string& p, Stage& stage) {
        if (!r.IsObject(j, p)) return;
        // An ID or time limit of 0 is refused just like a missing one, and one bad stage refuses
        // the whole stage list.
        r.ReadPositive(j, p, "ID", stage.ID);
        r.ReadPositive(j, p, "stageTimeMax", stage.stageTimeMax);
        // Each stage needs the list, though it may be empty. The three fields of a ghost are all
        // required: a wrong difficulty in the second stage is reported at
        // "stageList[1].ghostInfos[0].difficulty" and makes the result null.
        r.ReadList(j, p, "ghostInfos", stage.ghostInfos,
                   [&r](const Json& g, const std::string& gp, StageGhostInfo& ghost) {
                       if (!r.IsObject(g, gp)) return;
                       r.Read(g, gp, "charactorID", ghost.charactorID, Need::Required);
                       r.Read(g, gp, "ghostConfigID", ghost.ghostConfigID, Need::Required);
                       r.ReadEnum(g, gp, "difficulty", ghost.difficulty, Need::Required);
                   },
                   Need::Required);
    },
               Need::Required);
    return Checked(r, std::move(config));
}

}  // namespace hushvale
