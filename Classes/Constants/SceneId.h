// The kinds of scene.
#pragma once

namespace tarvo {

enum SCENE_ID : int {
    SCENE_ID_TITLE = -1,
    SCENE_ID_MAIN = 0,
    SCENE_ID_PVE = 1,  // a campaign stage or the endless tower
    SCENE_ID_PVP = 4,
    SCENE_ID_BOSS = 5,
};

// The parameter of a scene that takes none.
inline constexpr int kNoSceneParam = -1;
// The stage id under which the endless tower is walked.
inline constexpr int kEndlessStageId = 100001;

constexpr bool isBattleScene(SCENE_ID id) {
    return id == SCENE_ID_PVE || id == SCENE_ID_PVP || id == SCENE_ID_BOSS;
}

}  // namespace tarvo
