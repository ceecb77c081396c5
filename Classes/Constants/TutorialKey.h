// The tutorial's phases, in the order in which a new player meets them.
#pragma once

namespace tarvo::TutorialKey {

inline constexpr char Name[] = "tutorial_name";
inline constexpr char Area[] = "tutorial_area";
inline constexpr char SelectShop[] = "tutorial_selectShop";
inline constexpr char SecondDraw[] = "tutorial_LotteryCardSnd";
inline constexpr char Merge[] = "tutorial_samuriSyn";
inline constexpr char MergeTip[] = "tutorial_samuriMixTip";
inline constexpr char Evolve[] = "tutorial_samuriEvo";
inline constexpr char Formation[] = "tutorial_formation";
// Once this one is done, every phase counts as done.
inline constexpr char Battle[] = "tutorial_battle";
// The closing words on the home screen; never saved.
inline constexpr char End[] = "tutorial_end";

}  // namespace tarvo::TutorialKey
