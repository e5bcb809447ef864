#pragma once

#include <string_view>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace presentation_test {

// The world run of the room tests, stepped at 20 frames a second (what these pieces do
// is measured in tenths of seconds), with templates made from text.
class PresentationTest : public world_test::WorldTest {
protected:
    static constexpr double kFrameSeconds = 0.05;

    void Step(double seconds);
    // A copy of the template written in `json`; fails the test when it cannot be read.
    engine::GameObject& FromJson(std::string_view json);
    // A copy of a shipped template.
    engine::GameObject& FromResources(std::string_view path);
};

}  // namespace presentation_test
