#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace hushvale::PlanJson {

// The readers answer false with `error` set; a key left out keeps `out` as it was.
bool ReadPositive(const nlohmann::json& object, const char* key, double& out, std::string& error);
bool ReadShare(const nlohmann::json& object, const char* key, float& out, std::string& error);

// A plan of the run's resources, parsed by `Plan::Parse`; errors name the resource.
template <class Plan>
std::optional<Plan> Load(engine::Engine& engine, std::string& error) {
    const auto text = engine::Resources::For(engine).Load<engine::TextAsset>(Plan::kResourcePath);
    if (!text) {
        error = "no autoplayer plan at \"" + std::string(Plan::kResourcePath) + "\"";
        return std::nullopt;
    }
    std::optional<Plan> plan = Plan::Parse(text->text(), error);
    if (!plan) error = std::string(Plan::kResourcePath) + ": " + error;
    return plan;
}

}  // namespace hushvale::PlanJson
