// Reads the game's layout files. Each read gives null when the file is missing or malformed.
#pragma once

#include <string_view>

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace tarvo::LayoutReaderHelper {

// For a file whose classes are all known. The owner takes the file's `ownerMember` and `ownerHandler`
// bindings; the root's relative size and position refer to `size`.
Node* createNode(std::string_view file, Object* owner = nullptr, Size size = windowSize());

// Lets files embed these classes by name.
template <class... Classes>
void registerNodeLoader() {
    (LayoutLibrary::shared().addClass<Classes>(), ...);
}

// For a file whose root is a T: createLayer<UIRecommend>("menu_recommend").
template <class T>
T* createLayer(std::string_view file, Object* owner = nullptr, Size size = windowSize()) {
    registerNodeLoader<T>();
    return as<T>(createNode(file, owner, size));
}

// A new scene with that layer as its only child, centred.
template <class T>
Scene* createScene(std::string_view file) {
    T* layer = createLayer<T>(file);
    if (!layer) return nullptr;
    auto* scene = create<Scene>();
    layer->centerIn(scene->size());
    scene->addChild(layer);
    return scene;
}

}  // namespace tarvo::LayoutReaderHelper
