/*
 * Checks single numbers of a plan's JSON against a range; a rejected value sets the error and
 * leaves the output as it was.
 */
#include "game/sim/PlanJson.h"

namespace hushvale::PlanJson {

bool ReadPositive(const nlohmann::json& object, const char* key, double& out, std::string& error) {
    if (!object.contains(key)) return true;
    // The const operator[] needs the key to be present, which the check above ensures.
    const nlohmann::json& value = object[key];
    if (!value.is_number() || value.get<double>() <= 0.0) {
        error = std::string(key) + " must be a number above 0";
        return false;
    }
    out = value.get<double>();
    return true;
}

bool ReadShare(const nlohmann::json& object, const char* key, float& out, std::string& error) {
    if (!object.contains(key)) return true;
    const nlohmann::json& share = object[key];
    // The type is tested first because get would throw on a string; 0 and 1 themselves are
    // accepted.
    if (!share.is_number() || share.get<double>() < 0.0 || share.get<double>() > 1.0) {
        error = std::string(key) + " must be a share from 0 to 1";
        return false;
    }
    out = share.get<float>();
    return true;
}

}  // namespace hushvale::PlanJson
