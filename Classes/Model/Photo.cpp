/*
 * Puts the general's head as a child sprite on the rarity ground, while the frame around it is
 * exchanged independently.
 */
#include "Classes/Model/Photo.h"

#include "Classes/Model/Samuri.h"
#include "engine/scene/Sprite.h"

namespace tarvo {

void Photo::bind(Binder& b) {
    b.member("m_playerPhoto", m_playerPhoto);
    b.member("m_playerPhotoFm", m_playerPhotoFm);
}

void Photo::revalidate(int sid) {
    const Samuri* general = Samuri::createWithSid(std::to_string(sid));
    if (!general) return;
    auto* head = create<Sprite>(general->getSamuriPhotoFrame());
    head->setAnchor({});
    // Takes away the head of the previous call; without this, heads would pile up on a reused
    // portrait.
    m_playerPhoto->removeAllChildren();
    m_playerPhoto->addChild(head);
    m_playerPhoto->setFrame(general->getSamuriPhotoBgFrame());
}

void Photo::revaliFramedate(std::string_view frameName) {
    m_playerPhotoFm->setPicture(frameName);
}

}  // namespace tarvo
