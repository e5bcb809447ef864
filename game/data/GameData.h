#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/GameEnums.h"

namespace hushvale {

// Everything the player keeps between runs. The field names are the members of the
// stored JSON and the order is the order they are written in: never rename one.
// A record constructed here is what reading starts from, so a member absent from a
// stored text keeps these defaults; new data (InitNewData) differs only in
// firstVersion and isCommentVersion.
class GameData final {
public:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    bool isUpgradeVersion = false;  // recomputed at every load
    std::string firstVersion;
    int32_t Level = 0;                   // derived from TotalExperience
    int32_t TotalExperience = 0;
    int32_t CurrentLevelExperience = 0;  // derived
    int32_t SpecialCoin = 0;             // never negative
    int32_t GhostCoin = 0;               // never negative
    int32_t CharactorChoiceID = 0;
    int32_t GhostChoiceID = 0;
    int32_t PetChoiceId = 0;  // negative: no pet
    Map<bool> unlockCharactors;  // decimal look id -> true
    Map<bool> unlockGhost;       // decimal ghost look id or pet id -> true
    Map<bool> unlockPet;         // stays empty: pets are kept in unlockGhost
    std::vector<int32_t> tutorialAwardRecord;
    bool isFinishedTutorial = false;
    Map<int32_t> ownTechonology;  // PropType member name -> count
    int32_t playTime = 0;         // seconds, counted up to the one-minute event
    std::vector<std::string> oneTimeEvent;
    Map<std::string> lifeStoryRecord;  // StoryType member name -> decimal count
    int32_t UnlockOnline2WatchAdCount = 0;
    int32_t UnlockGhost2WatchAdCount = 0;  // ghost mode opens above 2
    bool isCommentVersion = false;
    int32_t CommentStartCount = 0;  // stars given; 0 = not rated
    int32_t FinishGameCount = 0;
    bool isGhostModeUnLock = false;
    int32_t stage = 1;  // highest stage open; never below 1

    bool operator==(const GameData&) const = default;

    // The application version of this build, from the project version.
    static std::string_view RunningVersion();

    void Init();
    void DataFixed();
    void CalculateExp();
    void AddExp(int exp);
    void ProcessVersion();
    // True when newVersion is greater. Both are dotted numbers, two to four parts;
    // a missing part counts as 0, so "1.2" and "1.2.0" are equal. An empty text
    // answers false; a text that does not parse logs and answers false.
    static bool CompareVersion(std::string_view newVersion, std::string_view oldVersion);

    // A positive amount also counts towards the life story.
    void AddSpecilCoin(int number);

    void AddLifeStoryRecord(StoryType key, int number);
    std::string GetLifeStoryRecord(StoryType key) const;
    // "hh:mm:ss"; a day or more shows all its hours ("25:00:00").
    static std::string sec_to_hms(int duration);

    void AddOneTimeEvent(std::string_view name);
    bool IsContainOneTimeEvent(std::string_view name) const;

    void AddTeconologyNumber(std::string_view type);
    void RemoveTeconologyNumber(std::string_view type);
    int GetTochonologyNumber(std::string_view type) const;

    void SetTutorialAwardRecord(int id);
    bool IsTutorialAwardGot(int id) const;

    void SetUnLockCharactor(std::string_view id);
    bool IsCharactorUnLock(std::string_view id) const;
    bool IsNoneUnLockCharactor() const;
    void SetUnLockGhost(std::string_view id);
    bool IsGhostUnLock(std::string_view id) const;
    bool IsNoneUnLockGhost() const;
    void SetUnLockPet(int id);
    bool IsPetUnLock(int id) const;
};

}  // namespace hushvale
