#pragma once

#include <map>
#include <string>
#include <vector>

namespace hushvale {
class ConfigController;
struct AITaskConfig;
struct SingleProp;
}  // namespace hushvale

// The prop levels a room can reach from its start, the door and the bed at level 1,
// going one level at a time and only while each prerequisite stands. Tracks the highest
// level of every prop kind and how many of each kind were built.
class PrerequisiteClosure final {
public:
    explicit PrerequisiteClosure(const hushvale::ConfigController& config);

    // Every kind may be built and raised whenever its prerequisite stands (a player).
    void ReachAll();
    // Only the steps of a building plan, each as often as its count allows (the AI).
    // An upgrade step needs the kind at its begin level or higher.
    void ReachByPlan(const std::vector<hushvale::AITaskConfig>& plan);

    int Level(const std::string& key) const;
    int Built(const std::string& key) const;

private:
    bool Allows(const hushvale::SingleProp* level) const;

    const hushvale::ConfigController& m_config;
    std::map<std::string, int> m_levels;
    std::map<std::string, int> m_built;
};
