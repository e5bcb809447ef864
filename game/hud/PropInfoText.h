#pragma once

#include <string>

namespace hushvale {

struct PropConfig;
struct SingleProp;

// The texts the build and upgrade menus show for a prop at one level, in the current
// language: its name, what it does, and what it needs first.
class PropInfoText final {
public:
    PropInfoText() = delete;

    static std::string DisplayName(const SingleProp& record);
    // What the prop does at that level, with its prerequisite on a line of its own when it
    // has one.
    static std::string Description(const PropConfig& config, const SingleProp& record);
    // "Need a" and the prerequisite's name at its required level; empty when the record
    // needs nothing, or names a prop or level the configuration does not have.
    static std::string Prerequisite(const SingleProp& record);
    // The refusal tip for a prerequisite (prop key and level) the room lacks.
    static std::string NeedText(const std::string& targetName, int targetLevel);

private:
    static std::string Effect(const PropConfig& config, const SingleProp& record);
};

}  // namespace hushvale
