/*
 * Steps the engine and turns templates, given as JSON text or by resource path, into objects in
 * the test's scene. Both ways register the component types first, then obtain the template and
 * instantiate it, and throw when there is none.
 */
#include "PresentationTest.h"

#include <string>
#include <vector>

#include "engine/platform/FrameDriver.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateReader.h"
#include "game/world/WorldComponentTypes.h"

namespace presentation_test {

void PresentationTest::Step(double seconds) {
    engine::HeadlessDriver(m_engine, kFrameSeconds).RunSeconds(seconds);
}

engine::GameObject& PresentationTest::FromJson(std::string_view json) {
    hushvale::WorldComponentTypes::RegisterShared();
    std::vector<std::string> problems;
    const auto read =
        engine::TemplateReader::Read("Test/Template", json, engine::ComponentRegistry::Shared(), problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list. A reported problem fails the test but does not end it; a missing template does.
    EXPECT_TRUE(problems.empty()) << problems.front();
    if (!read) throw std::runtime_error("the test's template cannot be read");
    return *engine::Instantiator::Instantiate(*read, scene());
}

engine::GameObject& PresentationTest::FromResources(std::string_view path) {
    hushvale::WorldComponentTypes::RegisterShared();
    const auto found = engine::Resources::For(m_engine).Load<engine::Template>(path);
    if (!found) throw std::runtime_error("no template '" + std::string(path) + "'");
    return *engine::Instantiator::Instantiate(*found, scene());
}

}  // namespace presentation_test
