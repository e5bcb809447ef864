/*
 * Holds the name table behind each enumeration, one specialization of EnumEntries per type, which
 * EnumName and ParseEnum search from top to bottom. Each table is a compile-time array with static
 * storage, so the spans and names handed out stay valid for the whole run. The strings are matched
 * exactly against stored data, so changing one breaks the reading of data already written with it.
 * A new member needs a row here, or it has no name and cannot be parsed.
 */
#include "game/match/EnumNames.h"

#include <array>

namespace hushvale {

template <>
std::span<const EnumEntry<CharactorType>> EnumEntries<CharactorType>() {
    // The array size must equal the number of rows. Too many rows fail to compile, but too few
    // leave zeroed entries at the end with an empty name, which ParseEnum would then accept for
    // "".
    static constexpr std::array<EnumEntry<CharactorType>, 2> kEntries{{
        {CharactorType::Man, "Man"},
        {CharactorType::Ghost, "Ghost"},
    }};
    return kEntries;
}

// These names say what the player controls; "GhostMode" is not interchangeable with the "Ghost" of
// CharactorType, and parsing one as the other yields nothing.
template <>
std::span<const EnumEntry<GameType>> EnumEntries<GameType>() {
    static constexpr std::array<EnumEntry<GameType>, 2> kEntries{{
        {GameType::Classic, "Classic"},
        {GameType::GhostMode, "GhostMode"},
    }};
    return kEntries;
}

template <>
std::span<const EnumEntry<LevelType>> EnumEntries<LevelType>() {
    static constexpr std::array<EnumEntry<LevelType>, 2> kEntries{{
        {LevelType::Endless, "Endless"},
        {LevelType::OneLevel, "OneLevel"},
    }};
    return kEntries;
}

// The numbers run opposite to CharactorType: Ghost is 0 here and 1 there. The name "Ghost" is
// shared, so going through names is sound where casting the number would swap the sides.
template <>
std::span<const EnumEntry<CommonEnum::GameMode>> EnumEntries<CommonEnum::GameMode>() {
    static constexpr std::array<EnumEntry<CommonEnum::GameMode>, 2> kEntries{{
        {CommonEnum::GameMode::Ghost, "Ghost"},
        {CommonEnum::GameMode::Human, "Human"},
    }};
    return kEntries;
}

template <>
std::span<const EnumEntry<GhostAILevel>> EnumEntries<GhostAILevel>() {
    static constexpr std::array<EnumEntry<GhostAILevel>, 4> kEntries{{
        {GhostAILevel::LevelLow, "LevelLow"},
        {GhostAILevel::LevelMedium, "LevelMedium"},
        {GhostAILevel::LevelHigh, "LevelHigh"},
        {GhostAILevel::Level2Man, "Level2Man"},
    }};
    return kEntries;
}

// Numbering starts at 1, so a zeroed value gets the empty name. "GhostFrezze" is spelled as the
// member is, and a lookup needs that exact spelling.
template <>
std::span<const EnumEntry<GameEvent>> EnumEntries<GameEvent>() {
    static constexpr std::array<EnumEntry<GameEvent>, 7> kEntries{{
        {GameEvent::GhostComing, "GhostComing"},
        {GameEvent::GhostUpLevel, "GhostUpLevel"},
        {GameEvent::GhostCrazy, "GhostCrazy"},
        {GameEvent::GhostFrezze, "GhostFrezze"},
        {GameEvent::GhostRunAway, "GhostRunAway"},
        {GameEvent::GhostDefeated, "GhostDefeated"},
        {GameEvent::GhostKillPeople, "GhostKillPeople"},
    }};
    return kEntries;
}

// "OnBulletHitGhost" has no "Event" ending, unlike the other five names, so a name cannot be built
// by adding that suffix.
template <>
std::span<const EnumEntry<RoomEventType>> EnumEntries<RoomEventType>() {
    static constexpr std::array<EnumEntry<RoomEventType>, 6> kEntries{{
        {RoomEventType::OnGhostSkillFreeEvent, "OnGhostSkillFreeEvent"},
        {RoomEventType::OnGhostBloodDangerEvent, "OnGhostBloodDangerEvent"},
        {RoomEventType::OnGhostGoAwayEvent, "OnGhostGoAwayEvent"},
        {RoomEventType::OnDoorBlood30PercentEvent, "OnDoorBlood30PercentEvent"},
        {RoomEventType::OnGunAttributeUpdateEvent, "OnGunAttributeUpdateEvent"},
        {RoomEventType::OnBulletHitGhost, "OnBulletHitGhost"},
    }};
    return kEntries;
}

// Matching is case-sensitive: "left" parses, "Left" does not, while "Up" needs its capital.
template <>
std::span<const EnumEntry<DoorDir>> EnumEntries<DoorDir>() {
    static constexpr std::array<EnumEntry<DoorDir>, 2> kEntries{{
        {DoorDir::left, "left"},
        {DoorDir::Up, "Up"},
    }};
    return kEntries;
}

// Rows are found by value, never by position, since the values have gaps: PropBlood is 12 but sits
// at index 7. A number in a gap, such as 7, has no name.
template <>
std::span<const EnumEntry<TileLayer>> EnumEntries<TileLayer>() {
    static constexpr std::array<EnumEntry<TileLayer>, 11> kEntries{{
        {TileLayer::Ground, "Ground"},
        {TileLayer::Wall, "Wall"},
        {TileLayer::PropLow, "PropLow"},
        {TileLayer::PropMiddle, "PropMiddle"},
        {TileLayer::PropHigh, "PropHigh"},
        {TileLayer::PropHigh2, "PropHigh2"},
        {TileLayer::UI, "UI"},
        {TileLayer::PropBlood, "PropBlood"},
        {TileLayer::Charactor, "Charactor"},
        {TileLayer::Eff, "Eff"},
        {TileLayer::Top, "Top"},
    }};
    return kEntries;
}

// The Chinese names are compared byte by byte, so this source and the data must use the same text
// encoding. The values run from 0 to 18 without a gap, one row each.
template <>
std::span<const EnumEntry<PropType>> EnumEntries<PropType>() {
    static constexpr std::array<EnumEntry<PropType>, 19> kEntries{{
        {PropType::Base, "Base"},
        {PropType::DoorWay, "DoorWay"},
        {PropType::铁门, "铁门"},
        {PropType::小床, "小床"},
        {PropType::UpLevelPlace, "UpLevelPlace"},
        {PropType::游戏机, "游戏机"},
        {PropType::铜矿, "铜矿"},
        {PropType::扫把, "扫把"},
        {PropType::维修台, "维修台"},
        {PropType::瞭望台, "瞭望台"},
        {PropType::粒子加速器, "粒子加速器"},
        {PropType::电磁圈, "电磁圈"},
        {PropType::诱捕, "诱捕"},
        {PropType::倒刺, "倒刺"},
        {PropType::断头台, "断头台"},
        {PropType::符咒弹射器, "符咒弹射器"},
        {PropType::能量罩, "能量罩"},
        {PropType::取款机, "取款机"},
        {PropType::冰箱, "冰箱"},
    }};
    return kEntries;
}

// These ten names are spelled exactly as in PropType, so a name converts between the two: 诱捕 is 3
// here and parses to PropType 12, which fits the offset of 9. Renaming a prop in one table alone
// would break that link.
template <>
std::span<const EnumEntry<Techonology>> EnumEntries<Techonology>() {
    static constexpr std::array<EnumEntry<Techonology>, 10> kEntries{{
        {Techonology::瞭望台, "瞭望台"},
        {Techonology::粒子加速器, "粒子加速器"},
        {Techonology::电磁圈, "电磁圈"},
        {Techonology::诱捕, "诱捕"},
        {Techonology::倒刺, "倒刺"},
        {Techonology::断头台, "断头台"},
        {Techonology::符咒弹射器, "符咒弹射器"},
        {Techonology::能量罩, "能量罩"},
        {Techonology::取款机, "取款机"},
        {Techonology::冰箱, "冰箱"},
    }};
    return kEntries;
}

template <>
std::span<const EnumEntry<ShopPropType>> EnumEntries<ShopPropType>() {
    static constexpr std::array<EnumEntry<ShopPropType>, 5> kEntries{{
        {ShopPropType::基础, "基础"},
        {ShopPropType::赚钱, "赚钱"},
        {ShopPropType::高科技, "高科技"},
        {ShopPropType::黑科技, "黑科技"},
        {ShopPropType::Brumble工坊, "Brumble工坊"},
    }};
    return kEntries;
}

// A zeroed price type is a real member and reads as "buildType", so it cannot serve as a sign of a
// missing value.
template <>
std::span<const EnumEntry<PriceType>> EnumEntries<PriceType>() {
    static constexpr std::array<EnumEntry<PriceType>, 3> kEntries{{
        {PriceType::buildType, "buildType"},
        {PriceType::coinType, "coinType"},
        {PriceType::powerType, "powerType"},
    }};
    return kEntries;
}

// The enumeration belongs to the framework and is reached through an alias; a member added there
// has no name until it gets a row here.
template <>
std::span<const EnumEntry<AtlasType>> EnumEntries<AtlasType>() {
    static constexpr std::array<EnumEntry<AtlasType>, 2> kEntries{{
        {AtlasType::UI, "UI"},
        {AtlasType::道具, "道具"},
    }};
    return kEntries;
}

template <>
std::span<const EnumEntry<StoryType>> EnumEntries<StoryType>() {
    static constexpr std::array<EnumEntry<StoryType>, 7> kEntries{{
        {StoryType::Brumble币总数, "Brumble币总数"},
        {StoryType::获胜总数, "获胜总数"},
        {StoryType::杀鬼总数, "杀鬼总数"},
        {StoryType::伤害总数, "伤害总数"},
        {StoryType::道具建造总数, "道具建造总数"},
        {StoryType::游玩时间总数, "游玩时间总数"},
        {StoryType::游玩局数总数, "游玩局数总数"},
    }};
    return kEntries;
}

// Values run from 1 to 9, so 0 has no name. The two cooldown names end in Latin capitals "CD",
// which must match exactly.
template <>
std::span<const EnumEntry<GhostBufferType>> EnumEntries<GhostBufferType>() {
    static constexpr std::array<EnumEntry<GhostBufferType>, 9> kEntries{{
        {GhostBufferType::加攻击, "加攻击"},
        {GhostBufferType::减免伤害, "减免伤害"},
        {GhostBufferType::免控, "免控"},
        {GhostBufferType::加生命上限, "加生命上限"},
        {GhostBufferType::加闪避, "加闪避"},
        {GhostBufferType::加移速, "加移速"},
        {GhostBufferType::减少狂暴CD, "减少狂暴CD"},
        {GhostBufferType::减少震撼CD, "减少震撼CD"},
        {GhostBufferType::加攻速, "加攻速"},
    }};
    return kEntries;
}

// Only one value is named. Any other number gives "", and any other text parses to nothing, so
// callers must be ready for both.
template <>
std::span<const EnumEntry<PetUnlcokType>> EnumEntries<PetUnlcokType>() {
    static constexpr std::array<EnumEntry<PetUnlcokType>, 1> kEntries{{
        {PetUnlcokType::video, "video"},
    }};
    return kEntries;
}

// There is no member 1: the values are 0, 2 and 3, so a row's position does not give its value.
template <>
std::span<const EnumEntry<PetItemClickType>> EnumEntries<PetItemClickType>() {
    static constexpr std::array<EnumEntry<PetItemClickType>, 3> kEntries{{
        {PetItemClickType::Video, "Video"},
        {PetItemClickType::Equip, "Equip"},
        {PetItemClickType::UnEquip, "UnEquip"},
    }};
    return kEntries;
}

// Placements count from 1 to 14, so 0 is unnamed. "掉落装备All" mixes Chinese with a Latin ending, and
// both parts are needed for a match.
template <>
std::span<const EnumEntry<AdVideoSceneName>> EnumEntries<AdVideoSceneName>() {
    static constexpr std::array<EnumEntry<AdVideoSceneName>, 14> kEntries{{
        {AdVideoSceneName::解锁角色, "解锁角色"},
        {AdVideoSceneName::结算三倍领取, "结算三倍领取"},
        {AdVideoSceneName::升级门, "升级门"},
        {AdVideoSceneName::解锁联网模式, "解锁联网模式"},
        {AdVideoSceneName::解锁鬼角色, "解锁鬼角色"},
        {AdVideoSceneName::解锁鬼模式, "解锁鬼模式"},
        {AdVideoSceneName::天降装备, "天降装备"},
        {AdVideoSceneName::鬼满血, "鬼满血"},
        {AdVideoSceneName::掉落装备All, "掉落装备All"},
        {AdVideoSceneName::解锁宠物, "解锁宠物"},
        {AdVideoSceneName::天使之盾, "天使之盾"},
        {AdVideoSceneName::猎梦者升级, "猎梦者升级"},
        {AdVideoSceneName::门复活, "门复活"},
        {AdVideoSceneName::鬼复活, "鬼复活"},
    }};
    return kEntries;
}

template <>
std::span<const EnumEntry<AdInsertSceneName>> EnumEntries<AdInsertSceneName>() {
    static constexpr std::array<EnumEntry<AdInsertSceneName>, 1> kEntries{{
        {AdInsertSceneName::游戏结算插屏, "游戏结算插屏"},
    }};
    return kEntries;
}

// The "c_" prefix is part of each name: "c_french" parses to 10, while "french" gives nothing.
template <>
std::span<const EnumEntry<LanguageName>> EnumEntries<LanguageName>() {
    static constexpr std::array<EnumEntry<LanguageName>, 13> kEntries{{
        {LanguageName::c_english, "c_english"},
        {LanguageName::c_chs, "c_chs"},
        {LanguageName::c_cht, "c_cht"},
        {LanguageName::c_japanese, "c_japanese"},
        {LanguageName::c_korean, "c_korean"},
        {LanguageName::c_thai, "c_thai"},
        {LanguageName::c_vietnamese, "c_vietnamese"},
        {LanguageName::c_indonesia, "c_indonesia"},
        {LanguageName::c_spanish, "c_spanish"},
        {LanguageName::c_portuguese, "c_portuguese"},
        {LanguageName::c_french, "c_french"},
        {LanguageName::c_russian, "c_russian"},
        {LanguageName::c_german, "c_german"},
    }};
    return kEntries;
}

}  // namespace hushvale
