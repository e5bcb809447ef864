/*
 * Turns the plan's JSON text into an AutoPlan, one section after another. A section that is absent
 * leaves the defaults and counts as success; a bad value makes its reader return false with a
 * message naming the place. The first failure ends the parse, and since the sections fill a local
 * plan, the caller gets either a complete plan or none.
 */
#include "game/sim/AutoPlan.h"

#include <nlohmann/json.hpp>

#include "game/sim/PlanJson.h"

namespace hushvale {
namespace {

using nlohmann::json;

bool ReadRepair(const json& plan, AutoPlan& out, std::string& error) {
    if (!plan.contains("repair")) return true;
    const json& repair = plan["repair"];
    if (!repair.is_object()) {
        error = "repair must be an object";
        return false;
    }
    if (!PlanJson::ReadShare(repair, "doorBelow", out.repairDoorBelow, error)) {
        // Puts the section in front of the shared reader's message, so the plan's author can find
        // the value.
        error = "repair." + error;
        return false;
    }
    if (repair.contains("cooldownSeconds")) {
        const json& cooldown = repair["cooldownSeconds"];
        // The type is tested first because get throws on a value that is no number. Zero is
        // accepted and means no wait between repairs.
        if (!cooldown.is_number() || cooldown.get<double>() < 0.0) {
            error = "repair.cooldownSeconds must be a number of at least 0";
            return false;
        }
        out.repairCooldownSeconds = cooldown.get<double>();
    }
    return true;
}

// Checks only that the key is a non-empty string; whether a prop of that key exists is not looked
// up here.
bool ReadPropKey(const json& value, const std::string& where, std::string& out, std::string& error) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        error = where + " must name a prop by its configuration key";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadStep(const json& entry, const std::string& where, AutoPlan::Step& out, std::string& error) {
    // The two tests are equal when both keys are present and when both are absent, so one
    // comparison refuses both cases.
    if (!entry.is_object() || entry.contains("build") == entry.contains("upgrade")) {
        error = where + " must have exactly one of \"build\" and \"upgrade\"";
        return false;
    }
    if (entry.contains("build")) {
        out.kind = AutoPlan::Step::Kind::Build;
        return ReadPropKey(entry["build"], where + ".build", out.prop, error);
    }
    out.kind = AutoPlan::Step::Kind::Upgrade;
    if (!ReadPropKey(entry["upgrade"], where + ".upgrade", out.prop, error)) return false;
    // Looked up only after contains, since operator[] on a const object requires the key to exist.
    // A level written as 2.0 is refused, because it parses as a floating-point number.
    const json* to = entry.contains("to") ? &entry["to"] : nullptr;
    if (!to || !to->is_number_integer() || to->get<int>() < 2) {
        error = where + ".to must be a whole level of at least 2";
        return false;
    }
    out.toLevel = to->get<int>();
    return true;
}

bool ReadSteps(const json& plan, AutoPlan& out, std::string& error) {
    if (!plan.contains("steps")) return true;
    const json& steps = plan["steps"];
    if (!steps.is_array()) {
        error = "steps must be a list";
        return false;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        AutoPlan::Step step;
        // Places count from zero: a third step without its level reports "steps[2].to must be a
        // whole level of at least 2".
        if (!ReadStep(steps[i], "steps[" + std::to_string(i) + "]", step, error)) return false;
        out.steps.push_back(std::move(step));
    }
    return true;
}

bool ReadKeepUpgrading(const json& plan, AutoPlan& out, std::string& error) {
    if (!plan.contains("keepUpgrading")) return true;
    const json& props = plan["keepUpgrading"];
    if (!props.is_array()) {
        error = "keepUpgrading must be a list";
        return false;
    }
    for (size_t i = 0; i < props.size(); ++i) {
        std::string key;
        if (!ReadPropKey(props[i], "keepUpgrading[" + std::to_string(i) + "]", key, error)) return false;
        out.keepUpgrading.push_back(std::move(key));
    }
    return true;
}

}  // namespace

std::optional<AutoPlan> AutoPlan::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // for the next check.
    const json plan = json::parse(text, nullptr, false);
    if (plan.is_discarded() || !plan.is_object()) {
        error = "the plan is no JSON object";
        return std::nullopt;
    }
    AutoPlan out;
    if (!PlanJson::ReadPositive(plan, "thinkSeconds", out.thinkSeconds, error) || !ReadRepair(plan, out, error) ||
        !ReadSteps(plan, out, error) || !ReadKeepUpgrading(plan, out, error))
        return std::nullopt;
    return out;
}

std::optional<AutoPlan> AutoPlan::Load(engine::Engine& engine, std::string& error) {
    return PlanJson::Load<AutoPlan>(engine, error);
}

}  // namespace hushvale
