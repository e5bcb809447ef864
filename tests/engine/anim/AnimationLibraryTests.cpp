/*
 * Feeds JSON text to AnimationLibrary and checks both the library that comes out and the errors
 * logged on the way. Mistakes come in two grades: one in the document itself gives no library,
 * while one inside a clip costs that clip, or just the faulty part of it, and the rest still
 * loads. Two tables hold these cases, each row with the JSON and the error it must cause. Error
 * texts are part of what is tested, since they must name the path and the field at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"

namespace engine::test {
namespace {

using AnimationLibraryTest = AnimFixture;

// The worked example of docs/animation.md.
constexpr const char* kWorkedExample = R"({
  "formatVersion": 1,
  "atlas": "道具",
  "skins": ["Survivor1", "Survivor2", "Survivor3"],
  "clips": [
    { "name": "idle", "fps": 6, "loop": true,
      "frames": [{ "prefix": "Survivor1_idle_", "count": 4 }] },
    { "name": "run", "fps": 12, "loop": true,
      "frames": [{ "prefix": "Survivor1_run_", "count": 6 }] },
    { "name": "attack", "fps": 10,
      "frames": [
        { "prefix": "Survivor1_attack_", "count": 3 },
        "Survivor1_attack_hit",
        { "atlas": "MainUI", "sprite": "flash" }
      ],
      "events": [{ "frame": 3, "name": "hit" }, { "frame": 0, "name": "swing" }] }
  ]
})";

TEST_F(AnimationLibraryTest, ReadsTheWorkedExample) {
    auto library = Library(kWorkedExample, "Anim/Survivor1");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->skins(), (std::vector<std::string>{"Survivor1", "Survivor2", "Survivor3"}));
    // No default is given in the document; the first skin listed takes that place.
    EXPECT_EQ(library->defaultSkin(), "Survivor1");
    ASSERT_EQ(library->clips().size(), 3u);

    const AnimationClip* run = library->Find("run");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->loop);
    EXPECT_FLOAT_EQ(run->framesPerSecond, 12.0f);
    // Six frames at 12 per second last 0.5 s. The prefix form is expanded while reading, numbered
    // from 0, so a count of 6 ends at Survivor1_run_5.
    EXPECT_DOUBLE_EQ(run->duration(), 0.5);
    ASSERT_EQ(run->frameCount(), 6);
    EXPECT_EQ(run->frames.front(), (SpriteRef{"道具", "Survivor1_run_0"}));
    EXPECT_EQ(run->frames.back(), (SpriteRef{"道具", "Survivor1_run_5"}));

    const AnimationClip* attack = library->Find("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->loop) << "a clip loops only when it says so";
    // The three ways to write a frame, mixed in one list: a numbered run, a plain name and an
    // object with an atlas of its own. The first two take the library's atlas. A run of 3 fills
    // places 0 to 2, so the plain name is frame 3 and the flash frame 4.
    const std::vector<SpriteRef> frames = {{"道具", "Survivor1_attack_0"},
                                           {"道具", "Survivor1_attack_1"},
                                           {"道具", "Survivor1_attack_2"},
                                           {"道具", "Survivor1_attack_hit"},
                                           {"MainUI", "flash"}};
    EXPECT_EQ(attack->frames, frames);
    ASSERT_EQ(attack->events.size(), 2u);
    // The document lists "hit" at frame 3 before "swing" at frame 0, so this order can only come
    // from sorting. Event frames count the expanded list, which puts "hit" on Survivor1_attack_hit
    // and not on the third entry written.
    EXPECT_EQ(attack->events[0].name, "swing") << "events are kept in frame order";
    EXPECT_EQ(attack->events[1].frame, 3);
    // Asking for a clip that is not there gives null and logs nothing, as the error count below
    // confirms.
    EXPECT_EQ(library->Find("jump"), nullptr);
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(AnimationLibraryTest, NumberedRunsMayStartAtOne) {
    auto library = Library(R"({"formatVersion": 1, "atlas": "道具", "clips": [
        {"name": "attack", "fps": 12, "frames": [{"prefix": "Ghost1_attack_", "count": 6, "first": 1}]}]})",
                           "Anim/Ghost1");
    ASSERT_NE(library, nullptr);
    const AnimationClip* attack = library->Find("attack");
    ASSERT_NE(attack, nullptr);
    // "first" shifts the numbers without changing how many there are: 6 frames from 1 run to
    // Ghost1_attack_6.
    EXPECT_EQ(attack->frames.front(), (SpriteRef{"道具", "Ghost1_attack_1"}));
    EXPECT_EQ(attack->frames.back(), (SpriteRef{"道具", "Ghost1_attack_6"}));
}

struct ClipMistake {
    const char* clip;     // the second clip of a library whose first is a good "idle"
    const char* message;  // the whole error line
    bool kept;            // the clip is still played
};

// Joins the fixture's log and library helper with one table row per test.
class ClipMistakeTest : public AnimFixture, public ::testing::WithParamInterface<ClipMistake> {};

TEST_P(ClipMistakeTest, IsOneLineNamingThePathAndTheFieldAndTheRestStillLoads) {
    const ClipMistake& mistake = GetParam();
    // The good "idle" comes first, so the faulty clip is always clips[1], the index that the
    // messages in the table carry.
    const std::string json = std::string(R"({"formatVersion": 1, "clips": [)") +
                             R"({"name": "idle", "fps": 4, "loop": true, "frames": ["a", "b"]}, )" +
                             mistake.clip + "]}";
    auto library = Library(json, "Anim/Ghost1");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, mistake.message)) << "expected: " << mistake.message;
    // A single error in total: one mistake must not set off follow-up complaints about the same
    // clip.
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 1u);
    EXPECT_NE(library->Find("idle"), nullptr);
    // Counts the good "idle" plus the faulty clip if it survives, so a kept clip gives 2 and a
    // dropped one 1.
    EXPECT_EQ(library->clips().size(), mistake.kept ? 2u : 1u);
}

// A clip is dropped when its name, rate or frames cannot be used, or when its name is already
// taken; a bad "loop", a bad event or an unknown key leaves it playable. Messages show the clip's
// name in brackets once it is known, so the nameless row has just clips[1]. Two runs of 3000 are
// each within the limit but come to 6000 together, over 4096. An event on frame 2 of a two frame
// clip is out of range, as the last index is 1.
INSTANTIATE_TEST_SUITE_P(
    AnimationLibrary, ClipMistakeTest,
    ::testing::Values(
        ClipMistake{R"({"name": "attack", "fps": 0, "frames": ["a"]})",
                    "Anim/Ghost1: clips[1] (attack).fps: expected a number above 0", false},
        ClipMistake{R"({"name": "attack", "fps": "fast", "frames": ["a"]})",
                    "Anim/Ghost1: clips[1] (attack).fps: expected a number above 0", false},
        ClipMistake{R"({"name": "attack", "frames": ["a"]})", "Anim/Ghost1: clips[1] (attack).fps: missing",
                    false},
        ClipMistake{R"({"fps": 8, "frames": ["a"]})", "Anim/Ghost1: clips[1].name: missing", false},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": []})",
                    "Anim/Ghost1: clips[1] (attack).frames: expected a list of at least one frame", false},
        ClipMistake{
            R"({"name": "attack", "fps": 8, "frames": ["a", 42]})",
            "Anim/Ghost1: clips[1] (attack).frames[1]: expected a sprite name, {\"atlas\", \"sprite\"} or "
            "{\"prefix\", \"count\"}",
            false},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": [{"atlas": "道具"}]})",
                    "Anim/Ghost1: clips[1] (attack).frames[0].sprite: missing", false},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": [{"prefix": "A_", "count": 0}]})",
                    "Anim/Ghost1: clips[1] (attack).frames[0].count: expected a whole number from 1 to 4096",
                    false},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": [{"prefix": "A_", "count": 2, "first": -1}]})",
                    "Anim/Ghost1: clips[1] (attack).frames[0].first: expected a whole number from 0 to 4096",
                    false},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": [{"prefix": "A_", "count": 3000},
                                                             {"prefix": "B_", "count": 3000}]})",
                    "Anim/Ghost1: clips[1] (attack).frames: more than 4096 frames", false},
        ClipMistake{R"({"name": "idle", "fps": 8, "frames": ["c"]})",
                    "Anim/Ghost1: clips[1]: a second clip named 'idle'; the first is kept", false},
        ClipMistake{R"({"name": "attack", "fps": 8, "loop": "yes", "frames": ["a"]})",
                    "Anim/Ghost1: clips[1] (attack).loop: expected true or false", true},
        ClipMistake{
            R"({"name": "attack", "fps": 8, "frames": ["a", "b"], "events": [{"frame": 2, "name": "hit"}]})",
            "Anim/Ghost1: clips[1] (attack).events[0].frame: expected a whole number from 0 to 1", true},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": ["a"], "events": [{"frame": 0}]})",
                    "Anim/Ghost1: clips[1] (attack).events[0].name: missing", true},
        ClipMistake{R"({"name": "attack", "fps": 8, "frames": ["a"], "speed": 2})",
                    "Anim/Ghost1: clips[1] (attack).speed: unknown key", true}));

struct UnusableDocument {
    const char* json;
    // May be just the start of the line, as where the column or the rest of the wording is left
    // open.
    const char* message;
};

class UnusableDocumentTest : public AnimFixture, public ::testing::WithParamInterface<UnusableDocument> {};

TEST_P(UnusableDocumentTest, GivesNoLibraryAndSaysWhy) {
    // Calls the parser directly because the fixture's Library helper fails a test when it gets
    // null.
    EXPECT_EQ(AnimationLibrary::FromJson("Anim/Broken", GetParam().json), nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, GetParam().message)) << "expected: " << GetParam().message;
}

// The rows go from the outside in: text that is not JSON, a root that is not an object, a version
// that is missing or not 1, and a clip list that is missing or of the wrong type. The line break
// in the first row makes the parser prove that it counts lines.
INSTANTIATE_TEST_SUITE_P(
    AnimationLibrary, UnusableDocumentTest,
    ::testing::Values(UnusableDocument{"{\"formatVersion\": 1,\n  \"clips\": [1, 2,]}",
                                       "Anim/Broken: malformed JSON at line 2, column"},
                      UnusableDocument{"[]", "Anim/Broken: expected an object with"},
                      UnusableDocument{R"({"clips": []})", "Anim/Broken: formatVersion: missing"},
                      UnusableDocument{R"({"formatVersion": 2, "clips": []})",
                                       "Anim/Broken: formatVersion: expected 1, found 2"},
                      UnusableDocument{R"({"formatVersion": 1})", "Anim/Broken: clips: missing"},
                      UnusableDocument{R"({"formatVersion": 1, "clips": {}})",
                                       "Anim/Broken: clips: expected a list"}));

TEST_F(AnimationLibraryTest, ARepeatedSkinIsReportedAndListedOnce) {
    auto library = Library(R"({"formatVersion": 1, "skins": ["Ghost1", "Ghost2", "Ghost1"], "clips": []})");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->skins(), (std::vector<std::string>{"Ghost1", "Ghost2"}));
    // The index is that of the repeat, the third entry, and not of the first "Ghost1". The library
    // is still usable, and an empty clip list is no error.
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "Anim/Test: skins[2]: 'Ghost1' appears twice"));
}

}  // namespace
}  // namespace engine::test
