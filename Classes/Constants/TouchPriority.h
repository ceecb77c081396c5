// Who is offered a touch first: lower numbers before higher ones, and among equals the later handler.
#pragma once

#include <climits>

namespace tarvo::TouchPriority {

inline constexpr int LevelUpPopup = INT_MIN;
inline constexpr int EffectsMenu = -170;
inline constexpr int BusyOverlay = -153;
inline constexpr int TutorialGuide = -143;
inline constexpr int AlertButton = -139;
inline constexpr int Alert = -138;
inline constexpr int RewardPopup = -135;
inline constexpr int PopupButton = -134;
inline constexpr int Popup = -133;
inline constexpr int BottomBarFront = -131;
inline constexpr int BottomBarMiddle = -130;
inline constexpr int BottomBarBack = -129;
inline constexpr int UpdateScreen = -130;
inline constexpr int SortPopupButton = -130;
inline constexpr int SortPopup = -129;
inline constexpr int RecoveryPopupButton = -129;
inline constexpr int List = -128;
inline constexpr int StepPopup = 0;
inline constexpr int Dialog = 1;
inline constexpr int BattleHud = 10;
inline constexpr int TitleLayer = 100;

}  // namespace tarvo::TouchPriority
