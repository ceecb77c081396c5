/*
 * Joins a list of generals to the sort popup over it and shows how many generals the player has
 * out of the maximum.
 */
#include "Classes/Scenes/Samuri/SamuriListScreen.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "engine/scene/Label.h"

#include <fmt/core.h>

namespace tarvo {

void SamuriListScreen::bind(Binder& b) {
    b.member("m_SamuriListPane", m_SamuriListPane);
    b.member("m_SamuriCount", m_SamuriCount);
    b.member("m_filterBtn", m_filterBtn);
    b.control("onFilter", &SamuriListScreen::onFilter);
}

void SamuriListScreen::showList(SamuriList* list) {
    m_list = list;
    m_SamuriListPane->addChild(list);
    // The popup goes into the list's parent, so the list must be in its pane by now.
    m_order = SamuriOrder::addOver(*list, *m_filterBtn);
    resetSamuriCountString();
}

void SamuriListScreen::resetSamuriCountString() {
    // With 35 generals and a maximum of 50 this reads "35/50".
    m_SamuriCount->setString(fmt::format("{}/{}", GamePlayerMgr::getSamuriData().size(),
                                         GamePlayerMgr::getUserInfoData()["samurai_max"].asInt()));
}

}  // namespace tarvo
