// The tags by which one part of the game finds another's nodes. Each also serves as that node's z order.
#pragma once

namespace tarvo::Tag {

// Children of a scene.
inline constexpr int Alert = 100;
inline constexpr int BusyOverlay = 100000;
inline constexpr int TutorialGuide = 200000;
inline constexpr int RewardPopup = 300000;

// The child of the main scene's centre pane.
inline constexpr int MenuScreen = 100;
// The child of a closable popup that a touch must miss to close it.
inline constexpr int PopupPanel = 100;
// An effect played on a node.
inline constexpr int Effect = 111111;
inline constexpr int EffectsView = 1000000;

}  // namespace tarvo::Tag
