/*
 * Converts the player's record to and from JSON text. Both directions walk VisitMembers, so names
 * and order are defined in one place. Read starts from a default record and overwrites the members
 * it finds; a bad value adds an entry to problems and does not stop the rest. Only text that does
 * not parse, or whose root is not an object, yields an error and no record. Read does not repair
 * values, so GameData::Init has to follow for limits and derived fields.
 */
#include "game/data/GameDataJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hushvale {
namespace {

using Json = nlohmann::json;
// Keeps the members in the order they are written.
using OrderedJson = nlohmann::ordered_json;
using Problems = std::vector<std::string>;

// Calls visit(name, field) for every stored member, in declaration order. The one
// list both the reader and the writer walk.
template <class Record, class Visitor>
void VisitMembers(Record& d, Visitor&& visit) {
    // The names are the stored keys. Changing one makes Read miss the value in existing saves and
    // leave the default. A new field must be added here or it is neither written nor read.
    visit("isUpgradeVersion", d.isUpgradeVersion);
    visit("firstVersion", d.firstVersion);
    visit("Level", d.Level);
    visit("TotalExperience", d.TotalExperience);
    visit("CurrentLevelExperience", d.CurrentLevelExperience);
    visit("SpecialCoin", d.SpecialCoin);
    visit("GhostCoin", d.GhostCoin);
    visit("CharactorChoiceID", d.CharactorChoiceID);
    visit("GhostChoiceID", d.GhostChoiceID);
    visit("PetChoiceId", d.PetChoiceId);
    visit("unlockCharactors", d.unlockCharactors);
    visit("unlockGhost", d.unlockGhost);
    visit("unlockPet", d.unlockPet);
    visit("tutorialAwardRecord", d.tutorialAwardRecord);
    visit("isFinishedTutorial", d.isFinishedTutorial);
    visit("ownTechonology", d.ownTechonology);
    visit("playTime", d.playTime);
    visit("oneTimeEvent", d.oneTimeEvent);
    visit("lifeStoryRecord", d.lifeStoryRecord);
    visit("UnlockOnline2WatchAdCount", d.UnlockOnline2WatchAdCount);
    visit("UnlockGhost2WatchAdCount", d.UnlockGhost2WatchAdCount);
    visit("isCommentVersion", d.isCommentVersion);
    visit("CommentStartCount", d.CommentStartCount);
    visit("FinishGameCount", d.FinishGameCount);
    visit("isGhostModeUnLock", d.isGhostModeUnLock);
    visit("stage", d.stage);
}

bool Problem(Problems& problems, const std::string& path, std::string_view expected) {
    problems.push_back(path + ": expected " + std::string(expected));
    // Always false, so a reader can record the problem and fail in one return statement.
    return false;
}

bool ReadMember(const Json& value, const std::string& path, bool& out, Problems& problems) {
    if (!value.is_boolean()) return Problem(problems, path, "true or false");
    out = value.get<bool>();
    return true;
}

bool ReadMember(const Json& value, const std::string& path, int32_t& out, Problems& problems) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The unsigned case comes first because the library counts unsigned values as integers too,
    // and a huge one read as int64_t could turn negative. So 2147483648 is refused, -2147483648 is
    // accepted, and a number with a fraction part, even 3.0, is refused.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                      : value.is_number_integer() ? value.get<int64_t>() >= kMin && value.get<int64_t>() <= kMax
                                                  : false;
    if (!fits) return Problem(problems, path, "a whole number within 32 bits");
    out = static_cast<int32_t>(value.get<int64_t>());
    return true;
}

bool ReadMember(const Json& value, const std::string& path, std::string& out, Problems& problems) {
    if (!value.is_string()) return Problem(problems, path, "a text");
    out = value.get<std::string>();
    return true;
}

// An entry of the wrong type is left out; the others are kept.
template <class T>
bool ReadMember(const Json& value, const std::string& path, GameData::Map<T>& out, Problems& problems) {
    // A wrong container type leaves the map as it was; for Read that is the empty default.
    if (!value.is_object()) return Problem(problems, path, "an object");
    for (const auto& [key, item] : value.items()) {
        // The overloads for single values must stay above this template: the inner call finds only
        // those declared before it. The path grows with the key, so a problem reads like
        // "ownTechonology.key: expected ...".
        T entry{};
        if (ReadMember(item, path + "." + key, entry, problems)) out.insert_or_assign(key, std::move(entry));
    }
    return true;
}

template <class T>
bool ReadMember(const Json& value, const std::string& path, std::vector<T>& out, Problems& problems) {
    if (!value.is_array()) return Problem(problems, path, "a list");
    for (size_t index = 0; index < value.size(); ++index) {
        T entry{};
        if (ReadMember(value[index], path + "[" + std::to_string(index) + "]", entry, problems)) {
            // Skipped entries leave no gap, so later ones move down: [1, "x", 3] becomes 1, 3 with
            // a problem reported for index 1.
            out.push_back(std::move(entry));
        }
    }
    return true;
}

}  // namespace

GameDataJson::ReadResult GameDataJson::Read(std::string_view text) {
    ReadResult result;
    Json root;
    try {
        // Empty or malformed text throws here, and the result goes back with the parser's message
        // and no data.
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        result.error = error.what();
        return result;
    }
    if (!root.is_object()) {
        result.error = "the save data is not a JSON object";
        return result;
    }
    // Created only after the root check, so data holds a record exactly when no error was set.
    GameData& data = result.data.emplace();
    VisitMembers(data, [&](const char* name, auto& field) {
        const auto member = root.find(name);
        // A missing member keeps its default without a problem, and unknown members in the text
        // are ignored. The return value is not needed because failures are already in problems.
        if (member != root.end()) ReadMember(*member, name, field, result.problems);
    });
    return result;
}

std::string GameDataJson::Write(const GameData& data) {
    try {
        OrderedJson root = OrderedJson::object();
        VisitMembers(data, [&root](const char* name, const auto& field) { root[name] = field; });
        // An indent of -1 gives compact text on one line. With the replace handler, invalid UTF-8
        // in a string becomes the replacement character; the default handler would throw and the
        // whole save would fail.
        return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("save data could not be written as JSON: ") + error.what());
        // A record written successfully is at least an object, so an empty text always means
        // failure and must not overwrite a stored save.
        return {};
    }
}

}  // namespace hushvale
