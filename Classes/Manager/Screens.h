// How each scene, menu screen and the tutorial guide is made.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/Constants/LayerId.h"
#include "Classes/Constants/SceneId.h"

namespace tarvo {

class Node;
class Scene;

struct Screens {
    std::map<SCENE_ID, std::function<Scene*(int param)>> scenes;
    std::map<LAYER_ID, std::function<Node*()>> menus;
    std::function<Node*()> tutorialGuide;
};

Screens gameScreens();
void showServerList(Node& title, const std::string& accountName);
// Makes known the cards and screen parts that layouts embed by class name.
void registerScreenParts();

}  // namespace tarvo
