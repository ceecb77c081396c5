/*
 * Ties a looping effect to a button's visibility: a child tagged Tag::Effect marks a button
 * already dressed, and hiding removes it, so that the next showing starts the effect again.
 */
#include "Classes/Scenes/MainLayer/HomeButton.h"

#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/Effects.h"
#include "engine/scene/Node.h"

namespace tarvo {

void showWithEffect(Node& button, std::string_view effectId) {
    button.setVisible(true);
    if (button.childByTag(Tag::Effect)) return;
    GamePlayerMgr::playEffectOn(&button, effectId, {.end = EffectEnd::Repeat});
}

void hideWithEffect(Node& button) {
    button.setVisible(false);
    button.removeChildByTag(Tag::Effect);
}

}  // namespace tarvo
