/*
 * Walks the loaded configuration and lists the names and IDs by which it points at things defined
 * elsewhere. Collect goes through the sections in turn, leaving the base section to CollectBase,
 * and the entries gather in one list through Add and AddIfNamed. Nothing is looked up or judged
 * here: an entry carries its kind, name, needed level and a description of where it was found, so
 * that whoever reads the list can check it and say which setting is wrong.
 */
#include "ConfigReferences.h"

#include "game/data/ConfigController.h"
#include "game/match/EnumNames.h"

namespace {

using Kind = ConfigReferences::Kind;
using Reference = ConfigReferences::Reference;
using namespace hushvale;

using References = std::vector<Reference>;

// Appends without looking for duplicates, so a name used in two places is listed twice, each with
// its own place. An empty name is kept, which lets a missing required name show up in the list.
void Add(References& out, Kind kind, const std::string& name, const std::string& where, int level = 0) {
    out.push_back({kind, name, level, where});
}

// sprite2 and bullets are optional: only a named one must exist.
void AddIfNamed(References& out, Kind kind, const std::string& name, const std::string& where) {
    if (!name.empty()) Add(out, kind, name, where);
}

void CollectBase(const BaseConfig& base, References& out) {
    for (const GhostCharactorConfig& look : base.__GhostCharactorDatas) {
        const std::string at = "baseConfig ghost look " + std::to_string(look.ID);
        Add(out, Kind::Sprite, look.uiSprite.name, at + " uiSprite");
        Add(out, Kind::Sprite, look.headSprite.name, at + " headSprite");
        Add(out, Kind::Sprite, look.sleepSprite.name, at + " sleepSprite");
        // A ghost look may go without this text, while its three sprites are listed even when
        // their names are empty.
        AddIfNamed(out, Kind::Text, look.identityContent, at + " identityContent");
    }
    for (const CharactorConfig& look : base.__CharactorDatas) {
        const std::string at = "baseConfig survivor look " + std::to_string(look.ID);
        Add(out, Kind::Sprite, look.uiSprite.name, at + " uiSprite");
        Add(out, Kind::Sprite, look.headSprite.name, at + " headSprite");
        Add(out, Kind::Sprite, look.bigHeadSprite.name, at + " bigHeadSprite");
        Add(out, Kind::Sprite, look.sleepSprite.name, at + " sleepSprite");
    }
    for (const PropConfig& prop : base.__PropConfig) {
        const std::string at = "baseConfig prop " + prop.Key();
        Add(out, Kind::PropSprite, prop.sprite.name, at + " sprite");
        Add(out, Kind::Text, prop.propName, at + " propName");
        for (const SingleProp& level : prop.LevelProp) {
            // The level number becomes part of the place, because one prop can have many levels
            // with their own sprites and texts.
            const std::string lv = at + " level " + std::to_string(level.level);
            Add(out, Kind::PropSprite, level.sprite.name, lv + " sprite");
            AddIfNamed(out, Kind::PropSprite, level.sprite2.name, lv + " sprite2");
            AddIfNamed(out, Kind::PropSprite, level.bullet.name, lv + " bullet");
            Add(out, Kind::Text, level.propName, lv + " propName");
            Add(out, Kind::Text, level.content, lv + " content");
            // A level without a condition has an empty target and needs no other prop. Listing it
            // regardless would add a required prop key with no name.
            if (!level.condition.target.IsEmpty()) {
                Add(out, Kind::PropKey, level.condition.target.name, lv + " condition", level.condition.level);
            }
        }
    }
    for (const TaskConfig& task : base.__TaskConfigs) {
        // targetLevel goes along with the key, because the prop has to exist and also reach that
        // level.
        Add(out, Kind::PropKey, task.GetPropName(), "baseConfig task", task.targetLevel);
    }
    for (const TutorialTaskConfig& task : base.__TutorialConfigs) {
        const std::string at = "baseConfig tutorial task " + std::to_string(task.taskID);
        Add(out, Kind::Text, task.description, at + " description");
        // The key is added even if it is empty, so a tutorial task without a prop appears as an
        // entry named "".
        Add(out, Kind::PropKey, task.singleTutorial.PropName.name, at, task.singleTutorial.targetLevel);
    }
}

}  // namespace

std::vector<Reference> ConfigReferences::Collect(const ConfigController& config) {
    References out;
    // Sections held by pointer may be absent; such a section contributes nothing, and the rest is
    // still collected.
    if (config.config) CollectBase(*config.config, out);
    // Each task yields two entries for the same prop, one per level. A task from level 1 to 3
    // lists its key with 1 and again with 3, so either end of the range can be found missing
    // separately.
    for (const AITaskConfig& task : config.GetAllAIBuildTask()) {
        const std::string at = "baseConfig2 task " + task.GetPropName();
        Add(out, Kind::PropKey, task.GetPropName(), at + " begin", task.beginLevel);
        Add(out, Kind::PropKey, task.GetPropName(), at + " target", task.targetLevel);
    }
    for (const OneStoryConfig& row : config.GetAllLifeStoryConfig()) {
        const std::string at = "lifeStoryConfig " + std::string(EnumName(row.mType));
        Add(out, Kind::Sprite, row.mHead.name, at + " mHead");
        Add(out, Kind::Text, row.mEnglishKey, at + " mEnglishKey");
    }
    if (config.ghostBufferConfig) {
        for (const SingleGhostBufferConfig& buff : config.ghostBufferConfig->ghostBufferConfigList) {
            const std::string at = "GhostBufferConfig " + std::string(EnumName(buff.mType));
            Add(out, Kind::Text, buff.englishKey, at + " englishKey");
            // Counted by index because the position is part of the place: the first sprite is
            // reported as mWeaponSp[0].
            for (size_t i = 0; i < buff.mWeaponSp.size(); ++i) {
                Add(out, Kind::Sprite, buff.mWeaponSp[i].name, at + " mWeaponSp[" + std::to_string(i) + "]");
            }
        }
    }
    for (const SinglePetConfig& pet : config.GetAllPetConfig()) {
        const std::string at = "PetConfig pet " + std::to_string(pet.petId);
        Add(out, Kind::Sprite, pet.head.name, at + " head");
        Add(out, Kind::Text, pet.name_englishKey, at + " name_englishKey");
        Add(out, Kind::Text, pet.content_englishKey, at + " content_englishKey");
    }
    if (config.stageConfig) {
        for (const Stage& stage : config.stageConfig->stageList) {
            for (const StageGhostInfo& ghost : stage.ghostInfos) {
                // Ghost looks are identified by number, so the ID is stored as decimal text to fit
                // the shared name field; 7 becomes "7". A reader of this kind has to compare it in
                // the same form.
                Add(out, Kind::GhostLook, std::to_string(ghost.ghostConfigID),
                        "StageConfig stage " + std::to_string(stage.ID) + " ghost " + std::to_string(ghost.charactorID));
            }
        }
    }
    return out;
}
