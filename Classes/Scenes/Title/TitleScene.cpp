/*
 * Builds the title scene around a TitleScene layer, which starts the music and opens TitleLayer on
 * itself once its entry has finished.
 */
#include "Classes/Scenes/Title/TitleScene.h"

#include "Classes/Components/Makers.h"
#include "Classes/Scenes/Title/TitleLayer.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/SndModule.h"

namespace tarvo {

Scene* TitleScene::scene() {
    auto* scene = create<Scene>();
    scene->addChild(create<TitleScene>());
    return scene;
}

void TitleScene::onEnterFinished() {
    SndModule::sharedSndModule().playBackgroundMusic("bgm_title");
    openPopup<TitleLayer>(*this, "titleLayer");
}

}  // namespace tarvo
