/*
 * Builds menu texts from a prop's configuration and one level's record, passing each fixed phrase
 * and name through the localization lookup. Description joins the effect, chosen by prop type,
 * with the prerequisite line, which shares its wording with the refusal tip through NeedText.
 */
#include "game/hud/PropInfoText.h"

#include <cmath>
#include <cstdio>

#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"

namespace hushvale {
namespace {

std::string Text(std::string_view key) {
    return LocalizationMgr::GetString(key);
}

// 3 for 3.0, 3.5 for 3.5: ranges are authored with at most one decimal.
std::string Number(float value) {
    // The test is for an exactly whole value, so 2.96 takes the other branch and prints as 3.0.
    if (value == std::floor(value)) return std::to_string(static_cast<int>(value));
    // A finite float with a fraction is below 2^23 in size, so its digits fit this buffer easily.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::string Production(int amount, std::string_view unitKey) {
    return Text("Production:") + " " + std::to_string(amount) + " " + Text(unitKey) + "/s";
}

}  // namespace

std::string PropInfoText::DisplayName(const SingleProp& record) {
    return Text(record.propName);
}

std::string PropInfoText::Effect(const PropConfig& config, const SingleProp& record) {
    switch (config.propType) {
        case PropType::铁门:
            return Text("Blood volume:") + " " + std::to_string(record.blood) + "HP";
        case PropType::小床:
            return Production(record.outputCoin, "Coins");
        case PropType::游戏机:
            return Production(record.outputElectricity, "Lightning");
        case PropType::铜矿:
            return Production(record.outputCoin, "Coins");
        case PropType::扫把:
            return Text("Attack power:") + " " + std::to_string(record.attack) + "\n" +
                   Text("Attack distance:") + " " + Number(record.attckRange);
        case PropType::维修台:
            // The 2% is part of the text key and does not come from the record, so changing a
            // level's data leaves this line as it is.
            return Text("Recovers 2% of the door's HP per second, no distance limit");
        default:
            // Other prop types carry their own text key in the record's content.
            return Text(record.content);
    }
}

std::string PropInfoText::Description(const PropConfig& config, const SingleProp& record) {
    std::string text = Effect(config, record);
    // An empty result covers both no prerequisite and one the configuration lacks, and either way
    // the whole line is dropped, prefix included.
    const std::string need = Prerequisite(record);
    if (!need.empty()) text += "\n" + Text("Prefix:") + " " + need;
    return text;
}

std::string PropInfoText::Prerequisite(const SingleProp& record) {
    if (record.condition.target.IsEmpty()) return {};
    return NeedText(record.condition.target.name, record.condition.level);
}

std::string PropInfoText::NeedText(const std::string& targetName, int targetLevel) {
    const ConfigController* config = ConfigController::Instance();
    // The record is fetched at the required level, so the name shown is the one the prop bears at
    // that level, followed for level 3 by "Lv3".
    const SingleProp* target = config ? config->GetSinglePropConfig(targetName, targetLevel) : nullptr;
    if (!target) return {};
    return Text("Need a") + " " + DisplayName(*target) + " Lv" + std::to_string(targetLevel);
}

}  // namespace hushvale
