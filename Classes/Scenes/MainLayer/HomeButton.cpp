#include "Classes/Scenes/MainLayer/HomeButton.h"

#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/Effects.h"
#include "engine/scene/Node.h"

namespace tarvo {

void offerWithEffect(Node& button, bool offered, std::string_view effectId) {
    button.setVisible(offered);
    if (!offered) {
        button.removeChildByTag(Tag::Effect);
    } else if (!button.childByTag(Tag::Effect)) {
        GamePlayerMgr::playEffectOn(&button, effectId, {.end = EffectEnd::Repeat});
    }
}

}  // namespace tarvo
