#include "ConfigReferences.h"

#include "game/data/ConfigController.h"
#include "game/match/EnumNames.h"

namespace {

using Kind = ConfigReferences::Kind;
using Reference = ConfigReferences::Reference;
using namespace hushvale;

class Collector final {
public:
    void Add(Kind kind, const std::string& name, const std::string& where, int level = 0) {
        m_references.push_back({kind, name, level, where});
    }
    // sprite2 and bullets are optional: only a named one must exist.
    void AddIfNamed(Kind kind, const std::string& name, const std::string& where) {
        if (!name.empty()) Add(kind, name, where);
    }
    std::vector<Reference> Take() { return std::move(m_references); }

private:
    std::vector<Reference> m_references;
};

void CollectBase(const BaseConfig& base, Collector& out) {
    for (const GhostCharactorConfig& look : base.__GhostCharactorDatas) {
        const std::string at = "baseConfig ghost look " + std::to_string(look.ID);
        out.Add(Kind::Sprite, look.uiSprite.name, at + " uiSprite");
        out.Add(Kind::Sprite, look.headSprite.name, at + " headSprite");
        out.Add(Kind::Sprite, look.sleepSprite.name, at + " sleepSprite");
        out.AddIfNamed(Kind::Text, look.identityContent, at + " identityContent");
    }
    for (const CharactorConfig& look : base.__CharactorDatas) {
        const std::string at = "baseConfig survivor look " + std::to_string(look.ID);
        out.Add(Kind::Sprite, look.uiSprite.name, at + " uiSprite");
        out.Add(Kind::Sprite, look.headSprite.name, at + " headSprite");
        out.Add(Kind::Sprite, look.bigHeadSprite.name, at + " bigHeadSprite");
        out.Add(Kind::Sprite, look.sleepSprite.name, at + " sleepSprite");
    }
    for (const PropConfig& prop : base.__PropConfig) {
        const std::string at = "baseConfig prop " + prop.Key();
        out.Add(Kind::PropSprite, prop.sprite.name, at + " sprite");
        out.Add(Kind::Text, prop.propName, at + " propName");
        for (const SingleProp& level : prop.LevelProp) {
            const std::string lv = at + " level " + std::to_string(level.level);
            out.Add(Kind::PropSprite, level.sprite.name, lv + " sprite");
            out.AddIfNamed(Kind::PropSprite, level.sprite2.name, lv + " sprite2");
            out.AddIfNamed(Kind::PropSprite, level.bullet.name, lv + " bullet");
            out.Add(Kind::Text, level.propName, lv + " propName");
            out.Add(Kind::Text, level.content, lv + " content");
            if (!level.condition.target.IsEmpty()) {
                out.Add(Kind::PropKey, level.condition.target.name, lv + " condition", level.condition.level);
            }
        }
    }
    for (const TaskConfig& task : base.__TaskConfigs) {
        out.Add(Kind::PropKey, task.GetPropName(), "baseConfig task", task.targetLevel);
    }
    for (const TutorialTaskConfig& task : base.__TutorialConfigs) {
        const std::string at = "baseConfig tutorial task " + std::to_string(task.taskID);
        out.Add(Kind::Text, task.description, at + " description");
        out.Add(Kind::PropKey, task.singleTutorial.PropName.name, at, task.singleTutorial.targetLevel);
    }
}

}  // namespace

std::vector<Reference> ConfigReferences::Collect(const ConfigController& config) {
    Collector out;
    if (config.config) CollectBase(*config.config, out);
    for (const AITaskConfig& task : config.GetAllAIBuildTask()) {
        const std::string at = "baseConfig2 task " + task.GetPropName();
        out.Add(Kind::PropKey, task.GetPropName(), at + " begin", task.beginLevel);
        out.Add(Kind::PropKey, task.GetPropName(), at + " target", task.targetLevel);
    }
    for (const OneStoryConfig& row : config.GetAllLifeStoryConfig()) {
        const std::string at = "lifeStoryConfig " + std::string(EnumName(row.mType));
        out.Add(Kind::Sprite, row.mHead.name, at + " mHead");
        out.Add(Kind::Text, row.mEnglishKey, at + " mEnglishKey");
    }
    if (config.ghostBufferConfig) {
        for (const SingleGhostBufferConfig& buff : config.ghostBufferConfig->ghostBufferConfigList) {
            const std::string at = "GhostBufferConfig " + std::string(EnumName(buff.mType));
            out.Add(Kind::Text, buff.englishKey, at + " englishKey");
            for (size_t i = 0; i < buff.mWeaponSp.size(); ++i) {
                out.Add(Kind::Sprite, buff.mWeaponSp[i].name, at + " mWeaponSp[" + std::to_string(i) + "]");
            }
        }
    }
    for (const SinglePetConfig& pet : config.GetAllPetConfig()) {
        const std::string at = "PetConfig pet " + std::to_string(pet.petId);
        out.Add(Kind::Sprite, pet.head.name, at + " head");
        out.Add(Kind::Text, pet.name_englishKey, at + " name_englishKey");
        out.Add(Kind::Text, pet.content_englishKey, at + " content_englishKey");
    }
    if (config.stageConfig) {
        for (const Stage& stage : config.stageConfig->stageList) {
            for (const StageGhostInfo& ghost : stage.ghostInfos) {
                out.Add(Kind::GhostLook, std::to_string(ghost.ghostConfigID),
                        "StageConfig stage " + std::to_string(stage.ID) + " ghost " + std::to_string(ghost.charactorID));
            }
        }
    }
    return out.Take();
}
