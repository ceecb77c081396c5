/*
 * Fills a popup with the picture and texts that a table holds for one tutorial key, and saves that
 * key when the player closes it. setTipKey has to come before endTip, which saves whatever key is
 * held.
 */
#include "Classes/Scenes/Samuri/UISamuriTip.h"

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

struct Tip {
    const char* key;
    const char* picture;
    const char* title;
    const char* description;
};

constexpr Tip kTips[] = {{TutorialKey::Evolve, "samuri_tip_evo.png", "hint_evo", "hint_evo2"}};

}  // namespace

void UISamuriTip::bind(Binder& b) {
    b.member("m_content", m_content);
    b.member("m_tipTitle", m_tipTitle);
    b.member("m_tipDesc", m_tipDesc);
    b.control("endTip", &UISamuriTip::endTip);
}

void UISamuriTip::setTipKey(const std::string& key) {
    m_key = key;
    FrameCache::shared().addSheet("ui/tutorial_tip.plist");
    for (const Tip& tip : kTips) {
        // A key that matches no row leaves the content as the layout made it, and endTip still
        // saves it.
        if (key != tip.key) continue;
        auto* picture = create<Sprite>(tip.picture);
        picture->centerIn(m_content->size());
        m_content->addChild(picture);
        m_tipTitle->setString(tip.title);
        m_tipDesc->setString(tip.description);
    }
}

void UISamuriTip::endTip() {
    GameManager::sharedGameManager().saveTutorialProgress(m_key);
    removeFromParent();
}

}  // namespace tarvo
