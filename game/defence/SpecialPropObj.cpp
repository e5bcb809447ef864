/*
 * Finds a special prop's record by its type's name at level 1, and runs the isCd flag for props
 * that rest between uses.
 */
#include "game/defence/SpecialPropObj.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routines/Wait.h"
#include "game/data/ConfigController.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

constexpr float kCooldownTickSeconds = 1.0f;

}  // namespace

void SpecialPropObj::OnCreated() {
    level = 1;
    m_propType = m_specialType;
    m_propName = std::string(EnumName(m_specialType));
    const ConfigController* config = ConfigController::Instance();
    m_singleProp = config ? config->GetSinglePropConfig(m_propName, level) : nullptr;
    // A missing record is only logged; m_singleProp stays null, so readers have to test it.
    if (!m_singleProp) engine::Log::Error(m_propName + "找不到对应的道具配置");
}

// Call it only while IsCooling is false: of two running cooldowns, the first to end clears isCd.
void SpecialPropObj::StartCooldown(int seconds) {
    StartRoutine(DelayCD(seconds));
}

engine::Routine SpecialPropObj::DelayCD(int seconds) {
    isCd = true;
    for (int second = 0; second < seconds; ++second) co_yield engine::Wait::Seconds(kCooldownTickSeconds);
    isCd = false;
}

}  // namespace hushvale
