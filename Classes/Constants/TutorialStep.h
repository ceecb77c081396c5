// The steps of the tutorial guide, in the order in which it shows them.
#pragma once

namespace tarvo::TutorialStep {

enum : int {
    None = -1,
    Welcome,
    AskName,
    AskArea,
    RecruitTip,
    RecruitButton,
    FirstDrawTip,
    FirstDraw,
    SecondDrawTip,
    SecondDraw,
    HomeFromDraw,
    GeneralsButton,
    MergeButton,
    MergeDrag,
    MergeTip,
    Merge,
    FormationButton,
    FormationDrag,
    HomeFromFormation,
    CampaignTip,
    CampaignButton,
    StageTip,
    StageButton,
    Explore,
    Farewell,
    Count,
};

}  // namespace tarvo::TutorialStep
