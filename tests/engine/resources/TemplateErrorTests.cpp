/*
 * Feeds faulty template JSON to the reader and checks the wording, order and field path of what it
 * reports, and whether a template still comes out. The table-driven test calls TemplateReader
 * directly and compares a list of problems, while a later one goes through LoadTemplate and the
 * log to an instantiated object. A bad header or a root that isn't an object leaves no template;
 * faults further in are reported and the rest is kept.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "TestComponents.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/TemplateReader.h"

namespace engine::test {
namespace {

// The json pointer is not owned: it points at a literal or at a constant string below, which last
// as long as the program. The problems are compared as a list, so order counts as much as wording.
struct BrokenCase {
    const char* name;
    const char* json;
    std::vector<std::string> problems;
    bool readable;  // whether a template still comes out
};

// Wraps a root object in a valid header.
std::string WithRoot(const char* root) {
    return std::string(R"({"formatVersion": 1, "root": )") + root + "}";
}

// ResourceFixture is already a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BrokenTemplateTest : public ResourceFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, NamesTheFileAndTheFieldPath) {
    const BrokenCase& c = GetParam();
    std::vector<std::string> problems;
    auto read = TemplateReader::Read("Props/1铁门1", c.json, m_registry, problems);
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(read != nullptr, c.readable);
}

const std::string kWrongType = WithRoot(R"({"children": [{"name": "Lid"}, {"name": "Frame",
    "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": "front"}}]}]})");
const std::string kUnknownComponent = WithRoot(R"({"children": [{}, {"components": [{"type": "Nope"}]}]})");
// The misspelled keys here and in the next string are the faults under test; correcting them would
// leave nothing to report.
const std::string kUnknownField = WithRoot(R"({"components": [{"type": "Body", "fields": {"wieght": 3}}]})");
const std::string kUnknownKey = WithRoot(R"({"children": [{"nmae": "Lid"}]})");
// From the root, ".." leads out of the template, so buttons[0] fails while buttons[1] resolves to
// the child. The okButton field is written first but reported second, since problems in fields
// come sorted by field name.
const std::string kDangling =
    WithRoot(R"({"components": [{"type": "Panel", "fields": {"okButton": "Buttons/Missing",
    "buttons": ["..", "Body"]}}], "children": [{"name": "Body", "components": [{"type": "Body"}]}]})");
// Two different failures: EveryField is registered but not present on Body, while Nope isn't
// registered at all.
const std::string kMissingComponent = WithRoot(R"({"components": [{"type": "Panel", "fields":
    {"body": {"path": "Body", "component": "EveryField"}, "anyOnBody": {"path": "Body", "component": "Nope"}}}],
    "children": [{"name": "Body"}]})");
// Eight fields with one mistake in each, such as 1.5 for an int, five hex digits in a colour, or
// three numbers for an [x, y] pair. In numbers just the middle entry is wrong, so the path ends in
// numbers[1].
const std::string kBadValues = WithRoot(R"({"components": [{"type": "EveryField", "fields": {
    "count": 1.5, "numbers": [1, "two", 3], "mode": "Tiled", "tint": "#12345", "size": [1, 2, 3],
    "clip": "../Sounds/hit", "sprite": {"atlas": "MainUI"}, "on": 1}}]})");
// Five faults in the node's own keys, reported in the order name, layer, transform, components,
// children and not alphabetically as fields are. Layers end at 31, so 40 is refused.
const std::string kBadNode = WithRoot(R"({"name": 7, "layer": 40, "transform": {"position": [1, 2]},
    "components": {}, "children": [3]})");

// In MalformedJson the second line starts with a space, root's value opens at column 10, the colon
// after name is at 17, and the brace standing where a value belongs is at 19. The first five cases
// give no template, the other eight do. The case names become test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenTemplateTest,
    ::testing::Values(
        BrokenCase{"MalformedJson",
                   "{\"formatVersion\": 1,\n \"root\": {\"name\": }}",
                   {"Props/1铁门1: malformed JSON at line 2, column 19"},
                   false},
        BrokenCase{"WrongVersion",
                   R"({"formatVersion": 2, "root": {}})",
                   {"Props/1铁门1: formatVersion: expected 1, found 2"},
                   false},
        BrokenCase{"NoVersion", R"({"root": {}})", {"Props/1铁门1: formatVersion: missing"}, false},
        BrokenCase{"NoRoot",
                   R"({"formatVersion": 1, "rot": {}})",
                   {"Props/1铁门1: rot: unknown key", "Props/1铁门1: root: missing"},
                   false},
        BrokenCase{"RootNotAnObject",
                   R"({"formatVersion": 1, "root": []})",
                   {"Props/1铁门1: root: expected an object"},
                   false},
        BrokenCase{
            "WrongType",
            kWrongType.c_str(),
            {"Props/1铁门1: root/children[1]/components[0] (SpriteRenderer).sortingOrder: expected a number"},
            true},
        BrokenCase{"UnknownComponent",
                   kUnknownComponent.c_str(),
                   {"Props/1铁门1: root/children[1]/components[0]: unknown component 'Nope'"},
                   true},
        BrokenCase{"UnknownField",
                   kUnknownField.c_str(),
                   {"Props/1铁门1: root/components[0] (Body).wieght: unknown field"},
                   true},
        BrokenCase{
            "UnknownKey", kUnknownKey.c_str(), {"Props/1铁门1: root/children[0].nmae: unknown key"}, true},
        BrokenCase{"DanglingReference",
                   kDangling.c_str(),
                   {"Props/1铁门1: root/components[0] (Panel).buttons[0]: no object at '..'",
                    "Props/1铁门1: root/components[0] (Panel).okButton: no object at 'Buttons/Missing'"},
                   true},
        BrokenCase{"MissingComponent",
                   kMissingComponent.c_str(),
                   {"Props/1铁门1: root/components[0] (Panel).anyOnBody: unknown component 'Nope'",
                    "Props/1铁门1: root/components[0] (Panel).body: 'Body' has no component EveryField"},
                   true},
        BrokenCase{
            "BadValues",
            kBadValues.c_str(),
            {"Props/1铁门1: root/components[0] (EveryField).clip: '../Sounds/hit' is not a resource path: "
             "it climbs out with '..'",
             "Props/1铁门1: root/components[0] (EveryField).count: expected a whole number",
             "Props/1铁门1: root/components[0] (EveryField).mode: expected one of Simple, Sliced, Filled",
             "Props/1铁门1: root/components[0] (EveryField).numbers[1]: expected a number",
             "Props/1铁门1: root/components[0] (EveryField).on: expected true or false",
             "Props/1铁门1: root/components[0] (EveryField).size: expected [x, y]",
             "Props/1铁门1: root/components[0] (EveryField).sprite: expected {\"atlas\": \"…\", \"sprite\": "
             "\"…\"}",
             "Props/1铁门1: root/components[0] (EveryField).tint: expected [r, g, b, a] or \"#RRGGBB(AA)\""},
            true},
        BrokenCase{"BadNode",
                   kBadNode.c_str(),
                   {"Props/1铁门1: root.name: expected a text",
                    "Props/1铁门1: root.layer: expected a whole number from 0 to 31",
                    "Props/1铁门1: root.transform.position: expected [x, y, z]",
                    "Props/1铁门1: root/components: expected a list",
                    "Props/1铁门1: root/children[0]: expected an object"},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both faults are logged while loading, and building the object must not log them again. The
// unknown component is dropped, so one remains; its count keeps the class default of -1 because
// "many" is no int, while label beside it is still set.
TEST_F(ResourceFixture, ABrokenTemplateIsReportedOnceAndStillBuildsWhatItCan) {
    auto source = LoadTemplate("Props/1铁门1", WithRoot(R"({"name": "Door", "components": [
        {"type": "Nope"},
        {"type": "EveryField", "fields": {"count": "many", "label": "kept"}}]})"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 2u);
    EXPECT_TRUE(m_log.Contains("Props/1铁门1: root/components[0]: unknown component 'Nope'"));
    GameObject* door = Instantiator::Instantiate(*source, scene());
    ASSERT_EQ(door->components().size(), 1u);
    auto* fields = door->GetComponent<EveryField>();
    EXPECT_EQ(fields->m_count, -1);
    EXPECT_EQ(fields->m_label, "kept");
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 2u);
}

TEST_F(ResourceFixture, NestingTooDeepIsRefusedNotRecursedInto) {
    std::string root = "{}";
    // Wraps the text as the single child of a new node, giving 201 nodes in the end.
    for (int i = 0; i < 200; ++i) root = "{\"children\": [" + root + "]}";
    std::vector<std::string> problems;
    auto read = TemplateReader::Read("Props/deep", WithRoot(root.c_str()), m_registry, problems);
    ASSERT_NE(read, nullptr);
    // The root and 64 levels below it are kept. The rest is cut off with one problem, not one per
    // refused node.
    EXPECT_EQ(read->nodes().size(), 65u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("nested too deeply"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
