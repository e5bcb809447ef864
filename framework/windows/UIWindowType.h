#pragma once

#include <array>

#include "engine/resources/EnumTable.h"

namespace framework {

// A window's layer. Each value is also the layer's base draw order, and the layer's
// root object is named after the member with "Root" appended ("PopupRoot").
enum class UIWindowType : int {
    Bottom = 2,
    Fixed = 10,
    Normal = 100,
    Normal2 = 200,
    Popup = 300,
    SpecialEffect = 400,
    Popup2 = 500,
    Top = 800,
    Top2 = 1000,
    Top3 = 2000,
    Debug = 5000,
};

// Every member, in value order.
inline constexpr std::array<engine::EnumMember<UIWindowType>, 11> kUIWindowTypeMembers{{
    {"Bottom", UIWindowType::Bottom},
    {"Fixed", UIWindowType::Fixed},
    {"Normal", UIWindowType::Normal},
    {"Normal2", UIWindowType::Normal2},
    {"Popup", UIWindowType::Popup},
    {"SpecialEffect", UIWindowType::SpecialEffect},
    {"Popup2", UIWindowType::Popup2},
    {"Top", UIWindowType::Top},
    {"Top2", UIWindowType::Top2},
    {"Top3", UIWindowType::Top3},
    {"Debug", UIWindowType::Debug},
}};

}  // namespace framework
