// What the hub leads the player to next, each time the home layer comes up.
#include "Classes/Scenes/MainScene.h"

namespace tarvo {

void MainScene::popUpTutorial() {}

}  // namespace tarvo
