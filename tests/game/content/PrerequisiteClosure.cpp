/*
 * Works out which prop levels a room can reach by going over the props or the plan steps until a
 * whole pass changes nothing. A step blocked by a prerequisite is therefore tried again after
 * later steps have raised it. Both walks share the two maps that the constructor fills, and they
 * only raise the numbers in them. Neither walk resets the maps, so use a new object for each
 * question.
 */
#include "PrerequisiteClosure.h"

#include <algorithm>

#include "game/data/ConfigController.h"

namespace {

constexpr const char* kDoor = "1铁门1";
constexpr const char* kBed = "1默认小床";

}  // namespace

PrerequisiteClosure::PrerequisiteClosure(const hushvale::ConfigController& config) : m_config(config) {
    // Every room is built with its door and its bed.
    m_levels = {{kDoor, 1}, {kBed, 1}};
    m_built = {{kDoor, 1}, {kBed, 1}};
}

bool PrerequisiteClosure::Allows(const hushvale::SingleProp* level) const {
    // ReachAll asks for one level more each time and relies on this refusal to stop above the last
    // level.
    if (!level) return false;
    const hushvale::LevelCondition& condition = level->condition;
    return condition.target.IsEmpty() || Level(condition.target.name) >= condition.level;
}

void PrerequisiteClosure::ReachAll() {
    for (bool progress = true; progress;) {
        progress = false;
        for (const hushvale::PropConfig* prop : m_config.AllOneLevelProps) {
            const int next = Level(prop->Key()) + 1;
            if (!Allows(prop->GetLevel(next))) continue;
            m_levels[prop->Key()] = next;
            // This walk marks a kind as built but does not count copies: 0 becomes 1 and then
            // stays.
            m_built[prop->Key()] = std::max(Built(prop->Key()), 1);
            progress = true;
        }
    }
}

void PrerequisiteClosure::ReachByPlan(const std::vector<hushvale::AITaskConfig>& plan) {
    // A count of 0 or 1 is one use: the AI removes such a task when it is chosen.
    std::vector<int> uses;
    for (const hushvale::AITaskConfig& task : plan) uses.push_back(std::max(task.taskCount, 1));
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < plan.size(); ++i) {
            const hushvale::AITaskConfig& task = plan[i];
            const std::string& key = task.GetPropName();
            if (uses[i] == 0) continue;
            const hushvale::SingleProp* target = m_config.GetSinglePropConfig(key, task.targetLevel);
            if (task.isBuildTask()) {
                if (!Allows(target)) continue;
                ++m_built[key];
                // A further copy starts at level 1 but must not lower the kind's highest level: 3
                // stays 3.
                m_levels[key] = std::max(Level(key), 1);
            } else if (task.IsUpgradeTask()) {
                if (Level(key) < task.beginLevel || !Allows(target)) continue;
                m_levels[key] = std::max(Level(key), task.targetLevel);
            } else {
                continue;
            }
            // Only a step that was carried out spends a use. That keeps blocked steps for a later
            // pass and also ends the loop, since the uses run out.
            --uses[i];
            progress = true;
        }
    }
}

int PrerequisiteClosure::Level(const std::string& key) const {
    auto it = m_levels.find(key);
    return it == m_levels.end() ? 0 : it->second;
}

int PrerequisiteClosure::Built(const std::string& key) const {
    auto it = m_built.find(key);
    return it == m_built.end() ? 0 : it->second;
}
