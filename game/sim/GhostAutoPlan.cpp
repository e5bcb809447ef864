/*
 * Reads the ghost autoplayer's plan from JSON text. Sections that are absent keep the struct's
 * defaults, while a wrong value stops the parse with a message naming where it stands, and the
 * partly filled plan is discarded.
 */
#include "game/sim/GhostAutoPlan.h"

#include <nlohmann/json.hpp>

#include "game/match/EnumNames.h"
#include "game/sim/PlanJson.h"

namespace hushvale {
namespace {

using nlohmann::json;

bool ReadRetreat(const json& plan, GhostAutoPlan& out, std::string& error) {
    if (!plan.contains("retreat")) return true;
    const json& retreat = plan["retreat"];
    if (!retreat.is_object()) {
        error = "retreat must be an object";
        return false;
    }
    // The second share is read only if the first succeeded, so the message that gets the prefix
    // belongs to the value that failed.
    if (!PlanJson::ReadShare(retreat, "bloodBelow", out.retreatBelow, error) ||
        !PlanJson::ReadShare(retreat, "recoverTo", out.recoverTo, error)) {
        error = "retreat." + error;
        return false;
    }
    return true;
}

bool ReadSkills(const json& plan, GhostAutoPlan& out, std::string& error) {
    if (!plan.contains("skills")) return true;
    const json& skills = plan["skills"];
    if (!skills.is_object()) {
        error = "skills must be an object";
        return false;
    }
    if (!PlanJson::ReadShare(skills, "berserkDoorBelow", out.berserkDoorBelow, error)) {
        error = "skills." + error;
        return false;
    }
    if (skills.contains("shockFromLaunchers")) {
        const json& count = skills["shockFromLaunchers"];
        // Zero is allowed because it turns the skill off: the ghost's UseSkills asks for a count
        // above 0 before it fires. A fraction, and even 1.0, is refused as no integer.
        if (!count.is_number_integer() || count.get<int>() < 0) {
            error = "skills.shockFromLaunchers must be a whole number of at least 0";
            return false;
        }
        out.shockFromLaunchers = count.get<int>();
    }
    return true;
}

bool ReadCards(const json& plan, GhostAutoPlan& out, std::string& error) {
    if (!plan.contains("cards")) return true;
    const json& cards = plan["cards"];
    if (!cards.is_array()) {
        error = "cards must be a list";
        return false;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        // An entry that is no string and a name that is no known buff both give an empty optional,
        // so one check covers both. The string test comes first because get would throw on another
        // type.
        const std::optional<GhostBufferType> type =
            cards[i].is_string() ? ParseEnum<GhostBufferType>(cards[i].get<std::string>()) : std::nullopt;
        if (!type) {
            error = "cards[" + std::to_string(i) + "] must name a ghost buff";
            return false;
        }
        // The position in the list is the card's rank among equal levels, so the order of the plan
        // must be kept.
        out.cardPreference.push_back(*type);
    }
    return true;
}

}  // namespace

std::optional<GhostAutoPlan> GhostAutoPlan::Parse(std::string_view text, std::string& error) {
    // With exceptions off, broken text yields a discarded value and ends in the same error as text
    // that is valid JSON but no object.
    const json plan = json::parse(text, nullptr, false);
    if (plan.is_discarded() || !plan.is_object()) {
        error = "the plan is no JSON object";
        return std::nullopt;
    }
    GhostAutoPlan out;
    // The readers run in this order and stop at the first failure, so a plan with several mistakes
    // reports one at a time.
    if (!PlanJson::ReadPositive(plan, "thinkSeconds", out.thinkSeconds, error) ||
        !PlanJson::ReadPositive(plan, "graveDetour", out.graveDetour, error) || !ReadRetreat(plan, out, error) ||
        !ReadSkills(plan, out, error) || !ReadCards(plan, out, error))
        return std::nullopt;
    return out;
}

std::optional<GhostAutoPlan> GhostAutoPlan::Load(engine::Engine& engine, std::string& error) {
    return PlanJson::Load<GhostAutoPlan>(engine, error);
}

}  // namespace hushvale
