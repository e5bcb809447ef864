#pragma once

#include <cstdint>

#include "framework/atlases/AtlasType.h"

// The game's shared vocabulary. The numbers are stored in the configuration and
// the save data, so they are part of those formats: never renumber a member.
// Chinese members are the game's own identifiers (prop keys, save keys).
namespace hushvale {

enum class CharactorType : int32_t { Man = 0, Ghost = 1 };

// What the player controls.
enum class GameType : int32_t { Classic = 0, GhostMode = 1 };

enum class LevelType : int32_t { Endless = 0, OneLevel = 1 };

namespace CommonEnum {
// Which side a revive offer is for.
enum class GameMode : int32_t { Ghost = 0, Human = 1 };
}  // namespace CommonEnum

// Which ghost battle table a ghost reads; Level2Man is used when the player is a survivor.
enum class GhostAILevel : int32_t { LevelLow = 0, LevelMedium = 1, LevelHigh = 2, Level2Man = 3 };

// Match news for the HUD's tip line. There is no member 0.
enum class GameEvent : int32_t {
    GhostComing = 1,
    GhostUpLevel = 2,
    GhostCrazy = 3,
    GhostFrezze = 4,
    GhostRunAway = 5,
    GhostDefeated = 6,
    GhostKillPeople = 7,
};

// What a room forwards to the props listening to it.
enum class RoomEventType : int32_t {
    OnGhostSkillFreeEvent = 0,
    OnGhostBloodDangerEvent = 1,
    OnGhostGoAwayEvent = 2,
    OnDoorBlood30PercentEvent = 3,
    OnGunAttributeUpdateEvent = 4,
    OnBulletHitGhost = 5,
};

enum class DoorDir : int32_t { left = 0, Up = 1 };

// Draw-order values of the 2D world (values, not indices).
enum class TileLayer : int32_t {
    Ground = 1,
    Wall = 2,
    PropLow = 3,
    PropMiddle = 4,
    PropHigh = 5,
    PropHigh2 = 6,
    UI = 9,
    PropBlood = 12,
    Charactor = 15,
    Eff = 16,
    Top = 20,
};

// Kind of a room prop; 9 to 18 are the special props whose number per room is limited.
enum class PropType : int32_t {
    Base = 0,
    DoorWay = 1,
    铁门 = 2,        // iron door
    小床 = 3,        // small bed
    UpLevelPlace = 4,
    游戏机 = 5,      // game console (electricity)
    铜矿 = 6,        // copper mine (coins)
    扫把 = 7,        // broom
    维修台 = 8,      // repair bench
    瞭望台 = 9,      // watch tower
    粒子加速器 = 10, // particle accelerator
    电磁圈 = 11,     // electromagnetic coil
    诱捕 = 12,       // lure trap
    倒刺 = 13,       // barbs
    断头台 = 14,     // guillotine
    符咒弹射器 = 15, // talisman launcher
    能量罩 = 16,     // energy hood
    取款机 = 17,     // cash machine
    冰箱 = 18,       // ice box
};

// The special props owned between matches; value = PropType value - 9.
enum class Techonology : int32_t {
    瞭望台 = 0,
    粒子加速器 = 1,
    电磁圈 = 2,
    诱捕 = 3,
    倒刺 = 4,
    断头台 = 5,
    符咒弹射器 = 6,
    能量罩 = 7,
    取款机 = 8,
    冰箱 = 9,
};

// Tabs of the prop shop.
enum class ShopPropType : int32_t { 基础 = 0, 赚钱 = 1, 高科技 = 2, 黑科技 = 3, Brumble工坊 = 4 };

enum class PriceType : int32_t { buildType = 0, coinType = 1, powerType = 2 };

// The atlases belong to the framework; the game names them through this alias.
using AtlasType = framework::AtlasType;

// Life-story counters.
enum class StoryType : int32_t {
    Brumble币总数 = 0,  // special coins earned
    获胜总数 = 1,       // matches won
    杀鬼总数 = 2,       // ghosts killed
    伤害总数 = 3,       // damage dealt to ghosts
    道具建造总数 = 4,   // props built
    游玩时间总数 = 5,   // seconds played
    游玩局数总数 = 6,   // matches played
};

// Ghost power-ups. There is no member 0.
enum class GhostBufferType : int32_t {
    加攻击 = 1,      // attack up
    减免伤害 = 2,    // damage reduction
    免控 = 3,        // immune to control
    加生命上限 = 4,  // maximum health up
    加闪避 = 5,      // dodge up
    加移速 = 6,      // move speed up
    减少狂暴CD = 7,  // shorter berserk cooldown
    减少震撼CD = 8,  // shorter shock cooldown
    加攻速 = 9,      // attack speed up
};

// A pet authored with any other value is available from the start.
enum class PetUnlcokType : int32_t { video = 0 };

enum class PetItemClickType : int32_t { Video = 0, Equip = 2, UnEquip = 3 };

// Placement reported with every rewarded-ad request.
enum class AdVideoSceneName : int32_t {
    解锁角色 = 1,       // unlock a survivor
    结算三倍领取 = 2,   // triple reward on the finish screen
    升级门 = 3,         // upgrade the door
    解锁联网模式 = 4,   // unlock the online-style match
    解锁鬼角色 = 5,     // unlock a ghost
    解锁鬼模式 = 6,     // unlock ghost mode
    天降装备 = 7,       // equipment from the sky
    鬼满血 = 8,         // ghost full health
    掉落装备All = 9,    // take all dropped equipment
    解锁宠物 = 10,      // unlock a pet
    天使之盾 = 11,      // angel shield
    猎梦者升级 = 12,    // ghost level-up
    门复活 = 13,        // revive the door
    鬼复活 = 14,        // revive the ghost
};

enum class AdInsertSceneName : int32_t { 游戏结算插屏 = 0 };

// Columns of the language table.
enum class LanguageName : int32_t {
    c_english = 0,
    c_chs = 1,
    c_cht = 2,
    c_japanese = 3,
    c_korean = 4,
    c_thai = 5,
    c_vietnamese = 6,
    c_indonesia = 7,
    c_spanish = 8,
    c_portuguese = 9,
    c_french = 10,
    c_russian = 11,
    c_german = 12,
};

}  // namespace hushvale
