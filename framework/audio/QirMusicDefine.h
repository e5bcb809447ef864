/*
 * Supplies clip names as compile-time constants, together with the folder list that QirMusicMgr
 * loads at start and searches again on a miss. Each constant is compared with the clip's own name
 * in the manager's table, exactly and with case, and is appended to a folder path when the table
 * has no entry. A value therefore has to match the asset's name, spaces and suffix included. A
 * wrong one still compiles, and the lookup then yields null.
 */
#pragma once

#include <array>
#include <string_view>

namespace framework {

// Clip names the menus and match screens play, and the folders whose clips are loaded
// at start-up.
struct QirMusicDefine final {
    // In this order: a clip name found twice keeps the clip of the earlier folder.
    static constexpr std::array<std::string_view, 3> soundsPaths{"Audios/explosion", "Audios/shoot",
                                                                 "Sounds"};

    // Same clip as BGM_LevelMap, BGM_Game and BGM_InGame, so a CrossFadeBGM between them while it
    // plays leaves the track running.
    static constexpr std::string_view BGM_Lobby = "GameMusic #2";
    static constexpr std::string_view BGM_LevelList = "GameMusic #1";
    static constexpr std::string_view BGM_LevelMap = "GameMusic #2";
    static constexpr std::string_view BGM_Game = "GameMusic #2";
    static constexpr std::string_view BGM_OutGame = "GameMusic #1";
    static constexpr std::string_view BGM_InGame = "GameMusic #2";
    static constexpr std::string_view Enter = "loading";
    static constexpr std::string_view WinGame = "7Combo #1";
    // Shares its clip with FoulCatcall, so StopSound by either constant stops both.
    static constexpr std::string_view LoseGame = "FoulCatcall";
    static constexpr std::string_view WinGame_Score = "WheelRotate #1";
    static constexpr std::string_view GetScore = "GetScore";
    static constexpr std::string_view TurnEnd = "TimeEnd #1";
    static constexpr std::string_view Star = "Star #1";
    static constexpr std::string_view Star1_3 = "star1_3";
    static constexpr std::string_view Star2 = "star2";
    static constexpr std::string_view SwitchPage = "DialogSwitch #1";
    // OkButton and CancelButton name this clip too; requests for two of them in one frame merge
    // into a single click.
    static constexpr std::string_view NormalButton = "CommonSelect #1";
    static constexpr std::string_view OkButton = "CommonSelect #1";
    static constexpr std::string_view CancelButton = "CommonSelect #1";
    static constexpr std::string_view ScaleRulerScroll = "knob";
    static constexpr std::string_view OpenWindow = "choose";
    static constexpr std::string_view CloseWindow = "CommonClose #1";
    static constexpr std::string_view OpenReliveWindow = "video";
    static constexpr std::string_view CoinGet = "GetPrize #1";
    static constexpr std::string_view Warning = "caution #1";
    static constexpr std::string_view Clap = "Clap";
    static constexpr std::string_view Clap_1 = "Clap_1";
    static constexpr std::string_view Clap_2 = "Clap_2";
    static constexpr std::string_view Combo1 = "combo1";
    static constexpr std::string_view Combo2 = "combo2";
    static constexpr std::string_view Combo3 = "combo3";
    static constexpr std::string_view Combo4 = "combo4";
    static constexpr std::string_view FoulCatcall = "FoulCatcall";
    static constexpr std::string_view BuySuccess = "BuySuccess #1";
    static constexpr std::string_view Countdown = "Countdown #1";
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view MatchSuccess = "finded";
    static constexpr std::string_view Matching = "matching";
    static constexpr std::string_view Lock = "lock";
    static constexpr std::string_view CommonConfirm = "CommonConfirm #1";
    static constexpr std::string_view UnlockNewLevel = "unlock";
};

}  // namespace framework
