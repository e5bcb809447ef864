// The rules the prop table keeps so that building, upgrading and the prop classes work:
// every kind under the key the game creates it by, levels from 1 up, rising prices
// and strength, pictures and bullets where the prop draws them, reachable prerequisites.

#include <functional>
#include <string>
#include <vector>

#include "PrerequisiteClosure.h"
#include "ShippedConfigTest.h"
#include "game/match/EnumNames.h"

namespace {

using hushvale::PropConfig;
using hushvale::PropType;
using hushvale::SingleProp;

// The test goes by the order of the enum, both ends included. A member declared between these two
// counts as special without any change here, and one moved outside drops out.
bool IsSpecial(PropType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(PropType::瞭望台) && value <= static_cast<int>(PropType::冰箱);
}

// The player builds these from the stock bought in the shop.
bool IsSoldInShop(PropType type) { return IsSpecial(type) || type == PropType::维修台; }

std::string LevelName(const PropConfig& prop, const SingleProp& level) {
    return prop.Key() + " level " + std::to_string(level.level);
}

// Checks both directions: each kind the game creates is authored exactly once, and no authored
// prop has one of the three types that are never built.
TEST_F(ShippedConfigTest, EveryBuildableKindIsAuthoredOnceUnderTheKeyTheGameUses) {
    struct Kind {
        PropType type;
        std::string key;  // empty: any key
        int minLevels;
    };
    std::vector<Kind> kinds = {
        {PropType::铁门, kDoor, 6},       // the AI's switch needs a level-6 door or a level-5 bed
        {PropType::小床, kBed, 5},
        {PropType::游戏机, kConsole, 1},  // the AI counts consoles and mines by these keys
        {PropType::铜矿, kMine, 1},
        {PropType::扫把, "", 1},
        {PropType::维修台, "维修台", 1},
    };
    // The same enum range as in IsSpecial. These kinds must be keyed by their member name and need
    // only one level.
    for (int t = static_cast<int>(PropType::瞭望台); t <= static_cast<int>(PropType::冰箱); ++t) {
        const auto type = static_cast<PropType>(t);
        kinds.push_back({type, std::string(hushvale::EnumName(type)), 1});
    }
    for (const Kind& kind : kinds) {
        std::vector<const PropConfig*> found;
        for (const PropConfig* prop : Config().AllOneLevelProps) {
            if (prop->propType == kind.type) found.push_back(prop);
        }
        const std::string name(hushvale::EnumName(kind.type));
        // Zero means the kind is not authored, two or more that it is ambiguous. It has to be an
        // assert, because front() below needs an element.
        ASSERT_EQ(found.size(), 1u) << name;
        if (!kind.key.empty()) {
            EXPECT_EQ(found.front()->Key(), kind.key) << name;
        }
        EXPECT_GE(found.front()->MaxLevel(), kind.minLevels) << name;
    }
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        EXPECT_TRUE(prop->propType != PropType::Base && prop->propType != PropType::DoorWay &&
                    prop->propType != PropType::UpLevelPlace)
            << prop->Key() << " is of a type no build creates";
    }
}

TEST_F(ShippedConfigTest, LevelsRunFromOneAndTheFirstPictureIsTheKey) {
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        // Asserted because front() after the loop must not run on an empty list.
        ASSERT_FALSE(prop->LevelProp.empty()) << prop->Key();
        for (size_t i = 0; i < prop->LevelProp.size(); ++i) {
            EXPECT_EQ(prop->LevelProp[i].level, static_cast<int>(i) + 1) << prop->Key();
        }
        // A plain prop reads its key back from the picture it was built with.
        EXPECT_EQ(prop->LevelProp.front().sprite.name, prop->Key());
    }
}

TEST_F(ShippedConfigTest, ShopPropsHaveOneLevelAndASpecialPriceAndNoOtherPropHasOne) {
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        // The repair bench 维修台 is sold in the shop but lies outside the special range, so it may
        // have several levels, each with its special price.
        if (IsSpecial(prop->propType)) {
            EXPECT_EQ(prop->MaxLevel(), 1) << prop->Key() << " has no upgrade entry";
        }
        for (const SingleProp& level : prop->LevelProp) {
            if (IsSoldInShop(prop->propType)) {
                EXPECT_GT(level.priceSpecial, 0) << LevelName(*prop, level);
            } else {
                EXPECT_EQ(level.priceSpecial, 0) << LevelName(*prop, level) << " is never charged";
            }
        }
    }
}

TEST_F(ShippedConfigTest, EachUpgradeCostsMoreThanTheStepBefore) {
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        // Starts at the second level, so the price of level 1 is free to be 0. Coins must rise
        // strictly, while electricity may stay equal, for example 0 and 0 for a kind that never
        // needs it.
        for (size_t i = 1; i < prop->LevelProp.size(); ++i) {
            const SingleProp& before = prop->LevelProp[i - 1];
            const SingleProp& level = prop->LevelProp[i];
            EXPECT_GT(level.priceCoin, before.priceCoin) << LevelName(*prop, level);
            EXPECT_GE(level.priceElectricity, before.priceElectricity) << LevelName(*prop, level);
        }
    }
}

TEST_F(ShippedConfigTest, WhatAKindIsForGrowsWithEveryLevel) {
    struct Stat {
        PropType type;
        const char* what;
        // Whole numbers and fractions are both read as float, so one signature serves every stat.
        // Whole numbers are exact in a float up to 16777216; beyond that two neighbours could
        // compare as equal.
        std::function<float(const SingleProp&)> value;
    };
    const Stat stats[] = {
        {PropType::铁门, "blood", [](const SingleProp& p) { return static_cast<float>(p.blood); }},
        {PropType::小床, "outputCoin", [](const SingleProp& p) { return static_cast<float>(p.outputCoin); }},
        {PropType::铜矿, "outputCoin", [](const SingleProp& p) { return static_cast<float>(p.outputCoin); }},
        {PropType::游戏机, "outputElectricity",
         [](const SingleProp& p) { return static_cast<float>(p.outputElectricity); }},
        {PropType::扫把, "attack", [](const SingleProp& p) { return static_cast<float>(p.attack); }},
        {PropType::扫把, "attckRange", [](const SingleProp& p) { return p.attckRange; }},
    };
    // A kind listed twice must grow in both stats, as 扫把 does in attack and in range.
    for (const Stat& stat : stats) {
        for (const PropConfig* prop : Config().AllOneLevelProps) {
            if (prop->propType != stat.type) continue;
            // Reset for each prop, so level 1 must already be above zero.
            float before = 0.0f;
            for (const SingleProp& level : prop->LevelProp) {
                EXPECT_GT(stat.value(level), before) << LevelName(*prop, level) << " " << stat.what;
                before = stat.value(level);
            }
        }
    }
}

TEST_F(ShippedConfigTest, CoinProducersPayForEachLevelWithinFiveMinutes) {
    constexpr float kLongestPaybackSeconds = 300.0f;
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        if (prop->propType != PropType::小床 && prop->propType != PropType::铜矿) continue;
        int outputBefore = 0;
        for (const SingleProp& level : prop->LevelProp) {
            // The gain is what this level adds to the one before; for level 1 it is the whole
            // output. The division below takes outputCoin as coins per second: a level that costs
            // 600 and raises the output from 4 to 6 gains 2 and pays back in 300 seconds, which
            // just passes. At a price of 602 it would take 301 and fail.
            const int gain = level.outputCoin - outputBefore;
            // Asserted first because the gain is the divisor on the next line.
            ASSERT_GT(gain, 0) << LevelName(*prop, level);
            EXPECT_LE(static_cast<float>(level.priceCoin) / static_cast<float>(gain), kLongestPaybackSeconds)
                << LevelName(*prop, level);
            outputBefore = level.outputCoin;
        }
    }
}

TEST_F(ShippedConfigTest, PicturesAndBulletsAreThereForWhatThePropDraws) {
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        // A later head cannot be shown when level 1 has none.
        const bool headed = !prop->LevelProp.front().sprite2.IsEmpty();
        // The broom turns its head, the launchers fire the record's bullet.
        const bool turns = prop->propType == PropType::扫把;
        // The rule works both ways: these kinds need a bullet at each level, and the others must
        // not have one.
        const bool fires = turns || prop->propType == PropType::断头台 || prop->propType == PropType::符咒弹射器 ||
                           prop->propType == PropType::诱捕;
        for (const SingleProp& level : prop->LevelProp) {
            EXPECT_EQ(!level.sprite2.IsEmpty(), headed) << LevelName(*prop, level) << " sprite2";
            // The check above only asks for agreement with level 1, so a broom without sprite2 at
            // any level would pass it. This one rules that out.
            if (turns) {
                EXPECT_FALSE(level.sprite2.IsEmpty()) << LevelName(*prop, level) << " needs a body";
            }
            EXPECT_EQ(!level.bullet.IsEmpty(), fires) << LevelName(*prop, level) << " bullet";
        }
    }
}

TEST_F(ShippedConfigTest, EveryLevelCanBeReachedFromAFreshRoom) {
    PrerequisiteClosure room(Config());
    // The walk gets stuck where prerequisites form a ring. If level 2 of the door needs level 2 of
    // the bed and the other way round, both stay at 1 and are reported here, just like a
    // prerequisite that names a level no prop has.
    room.ReachAll();
    for (const PropConfig* prop : Config().AllOneLevelProps) {
        EXPECT_EQ(room.Level(prop->Key()), prop->MaxLevel())
            << prop->Key() << " stops at level " << room.Level(prop->Key()) << ": a prerequisite is out of reach";
    }
}

}  // namespace
