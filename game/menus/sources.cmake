list(APPEND HV_GAME_SOURCES
  menus/AnimatorUIImage.cpp
  menus/GameRecordItem.cpp
  menus/Identify_finishItem.cpp
  menus/LookChoiceItem.cpp
  menus/LookRow.cpp
  menus/LookSave.cpp
  menus/MatchHelper.cpp
  menus/MatchItem.cpp
  menus/MenuServices.cpp
  menus/Panel_Finish.cpp
  menus/Panel_Main.cpp
  menus/Panel_Match.cpp
)
