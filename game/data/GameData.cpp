/*
 * Keeps a player's progress record consistent: experience, coins, stage, career counters, unlocks
 * and one-time marks. Init repairs the stored values and then compares the running version with
 * the first one recorded. Level and progress within it are derived from TotalExperience, so
 * changes to experience go through AddExp. Career counters are kept as decimal text under the name
 * of their StoryType, so they are parsed and written back on each change. Unlocks are maps in
 * which a key's presence is the whole answer.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SaturatingAdd.h"
#include "game/match/EnumNames.h"

#ifndef HUSHVALE_VERSION
#error "HUSHVALE_VERSION must be defined by the build (the project version)"
#endif

namespace hushvale {
namespace {

// Level L needs kExpPerLevel * (L + 1) experience to complete.
constexpr int32_t kExpPerLevel = 200;
constexpr int32_t kFirstStage = 1;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// major.minor[.build[.revision]]
constexpr size_t kMinVersionParts = 2;
constexpr size_t kMaxVersionParts = 4;

using VersionParts = std::array<int32_t, kMaxVersionParts>;

// The cost grows by 200 a level: level 0 takes 200, level 1 takes 400, level 2 takes 600.
int32_t ExpToComplete(int32_t level) { return kExpPerLevel * level + kExpPerLevel; }

// Whole text, optional leading minus, no spaces.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so "12a" is
    // caught only by comparing stop with end. A number too large for T fails through the error
    // code.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

using engine::SaturatingAdd;

std::optional<VersionParts> ParseVersion(std::string_view text) {
    VersionParts parts{};
    size_t count = 0;
    // The bound includes text.size() so that a trailing dot yields one more, empty part: "1.2." is
    // rejected. After a normal last part, start is one past the size and the loop ends.
    for (size_t start = 0; start <= text.size(); ++count) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        // ParseDecimal alone would accept a minus sign, as in "1.-2".
        const bool digitsOnly = !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        const std::optional<int32_t> number = digitsOnly ? ParseDecimal<int32_t>(part) : std::nullopt;
        // The count is checked before the write below, so a fifth part is refused instead of
        // landing past the array.
        if (!number || count == kMaxVersionParts) return std::nullopt;
        parts[count] = *number;
        start = dot + 1;
    }
    if (count < kMinVersionParts) return std::nullopt;
    return parts;
}

// Adds to a counter stored as decimal text of type T, floored at 0; false when the
// stored text is not a number of that type.
template <class T>
bool AddToCounter(std::string& text, int number) {
    const std::optional<T> old = ParseDecimal<T>(text);
    if (!old) return false;
    // The floor applies after the addition: "30" with -50 becomes "0". When the text does not
    // parse, it is left as it was.
    text = std::to_string(std::max<T>(0, SaturatingAdd<T>(*old, number)));
    return true;
}

// Looking up by string_view without building a string requires a map with transparent lookup.
template <class Map>
bool HasKey(const Map& map, std::string_view key) {
    return map.find(key) != map.end();
}

}  // namespace

std::string_view GameData::RunningVersion() { return HUSHVALE_VERSION; }

void GameData::Init() {
    DataFixed();
    ProcessVersion();
}

void GameData::DataFixed() {
    // Overwrites the stored Level and CurrentLevelExperience, so the total wins if they disagree.
    CalculateExp();
    SpecialCoin = std::max(0, SpecialCoin);
    GhostCoin = std::max(0, GhostCoin);
    stage = std::max(kFirstStage, stage);
}

void GameData::CalculateExp() {
    if (TotalExperience <= 0) {
        TotalExperience = 0;
        Level = 0;
        CurrentLevelExperience = 0;
        return;
    }
    int32_t level = 0;
    int32_t remainder = TotalExperience;
    // Pays off one level at a time. A total of 700 loses 200 and then 400, and the remaining 100
    // is below 600, which gives level 2 with 100 experience.
    while (remainder >= ExpToComplete(level)) {
        remainder -= ExpToComplete(level);
        ++level;
    }
    Level = level;
    CurrentLevelExperience = remainder;
}

void GameData::AddExp(int exp) {
    TotalExperience = SaturatingAdd(TotalExperience, exp);
    CalculateExp();
}

void GameData::ProcessVersion() {
    // Records from before the first version was kept have none.
    if (firstVersion.empty()) firstVersion = "0";
    isUpgradeVersion = CompareVersion(RunningVersion(), firstVersion);
}

bool GameData::CompareVersion(std::string_view newVersion, std::string_view oldVersion) {
    if (newVersion.empty() || oldVersion.empty()) return false;
    const std::optional<VersionParts> newer = ParseVersion(newVersion);
    const std::optional<VersionParts> older = ParseVersion(oldVersion);
    if (!newer || !older) {
        // Names the text that failed; if both fail, only the new version is named.
        engine::Log::Warning("version does not parse: \"" + std::string(newer ? oldVersion : newVersion) + "\"");
        return false;
    }
    // Arrays compare part by part as numbers, so 1.10 is newer than 1.9, which a text comparison
    // would get wrong. Equal versions give false.
    return *newer > *older;
}

void GameData::AddSpecilCoin(int number) {
    // Only gains count towards the career total; spending lowers the balance alone.
    if (number > 0) AddLifeStoryRecord(StoryType::Brumble币总数, number);
    SpecialCoin = std::max(0, SaturatingAdd(SpecialCoin, number));
}

void GameData::AddLifeStoryRecord(StoryType key, int number) {
    const std::string_view name = EnumName(key);
    if (!name.empty()) {
        // A counter that does not exist yet starts at "0", while an existing one keeps its text.
        std::string& value = lifeStoryRecord.try_emplace(std::string(name), "0").first->second;
        // Damage outgrows 32 bits over a long career; the other counters never do.
        const bool added = key == StoryType::伤害总数 ? AddToCounter<int64_t>(value, number)
                                                      : AddToCounter<int32_t>(value, number);
        if (added) return;
    }
    // Reached when the key has no name or the stored text is not a number; the addition is then
    // dropped.
    engine::Log::Warning("无法存储生涯数据 " + std::string(name) + ":" + std::to_string(number));
}

std::string GameData::GetLifeStoryRecord(StoryType key) const {
    const auto found = lifeStoryRecord.find(EnumName(key));
    if (found == lifeStoryRecord.end()) return "0";
    if (key == StoryType::游玩时间总数) {
        // Play time is stored in seconds and formatted only here. Text that does not parse is
        // returned as stored, and a missing record gives a plain "0".
        if (const std::optional<int32_t> seconds = ParseDecimal<int32_t>(found->second)) return sec_to_hms(*seconds);
    }
    return found->second;
}

std::string GameData::sec_to_hms(int duration) {
    const int seconds = std::max(0, duration);
    char text[24];
    // Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00". The
    // largest int has six hour digits, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

void GameData::AddOneTimeEvent(std::string_view name) {
    if (!IsContainOneTimeEvent(name)) oneTimeEvent.emplace_back(name);
}

bool GameData::IsContainOneTimeEvent(std::string_view name) const {
    return std::find(oneTimeEvent.begin(), oneTimeEvent.end(), name) != oneTimeEvent.end();
}

void GameData::AddTeconologyNumber(std::string_view type) {
    // A new type starts at 1, so only an existing entry is incremented below.
    const auto [entry, added] = ownTechonology.try_emplace(std::string(type), 1);
    if (!added) entry->second = SaturatingAdd(entry->second, 1);
}

void GameData::RemoveTeconologyNumber(std::string_view type) {
    const auto found = ownTechonology.find(type);
    // The entry stays in the map at 0, and a type never owned is not added.
    if (found != ownTechonology.end()) found->second = std::max(0, SaturatingAdd(found->second, -1));
}

int GameData::GetTochonologyNumber(std::string_view type) const {
    const auto found = ownTechonology.find(type);
    return found == ownTechonology.end() ? 0 : found->second;
}

void GameData::SetTutorialAwardRecord(int id) {
    if (!IsTutorialAwardGot(id)) tutorialAwardRecord.push_back(id);
}

bool GameData::IsTutorialAwardGot(int id) const {
    return std::find(tutorialAwardRecord.begin(), tutorialAwardRecord.end(), id) != tutorialAwardRecord.end();
}

void GameData::SetUnLockCharactor(std::string_view id) { unlockCharactors.try_emplace(std::string(id), true); }

// Tests only for the key; the stored bool is not read.
bool GameData::IsCharactorUnLock(std::string_view id) const { return HasKey(unlockCharactors, id); }

bool GameData::IsNoneUnLockCharactor() const { return unlockCharactors.empty(); }

void GameData::SetUnLockGhost(std::string_view id) { unlockGhost.try_emplace(std::string(id), true); }

bool GameData::IsGhostUnLock(std::string_view id) const { return HasKey(unlockGhost, id); }

bool GameData::IsNoneUnLockGhost() const { return unlockGhost.empty(); }

// Pets share the ghost looks' map; the stored records already hold them there.
void GameData::SetUnLockPet(int id) { SetUnLockGhost(std::to_string(id)); }

// Pet and ghost ids share one set of keys, so unlocking pet 5 also makes IsGhostUnLock("5") true.
bool GameData::IsPetUnLock(int id) const { return IsGhostUnLock(std::to_string(id)); }

}  // namespace hushvale
