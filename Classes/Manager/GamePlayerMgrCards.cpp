// The pictures and filled cards that screens ask the player manager for.
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {
namespace {

// Builds a general from the sid and asks it for one picture, chosen by the member pointer `frame`.
// The four getters below differ only in the pointer that they pass.
SpriteFrame* frameOf(int sid, SpriteFrame* (Samuri::*frame)() const) {
    const Samuri* general = Samuri::createWithSid(std::to_string(sid));
    // No general, no frame: callers get null here, and also whenever the picked getter itself
    // returns null.
    return general ? (general->*frame)() : nullptr;
}

}  // namespace

SpriteFrame* GamePlayerMgr::getSamuriPhotoFrameBySid(int sid) {
    return frameOf(sid, &Samuri::getSamuriPhotoFrame);
}

SpriteFrame* GamePlayerMgr::getSamuriImgFrameBySid(int sid) {
    return frameOf(sid, &Samuri::getSamuriImgFrame);
}

SpriteFrame* GamePlayerMgr::getSamuriBattleImgFrameBySid(int sid) {
    return frameOf(sid, &Samuri::getSamuriBattleImgFrame);
}

SpriteFrame* GamePlayerMgr::getSamuriTypeFrameBySid(int sid) {
    return frameOf(sid, &Samuri::getSamuriTypeFrame);
}

// The card is filled before it is handed out. If the layout yields no card the result is null, so
// check it before adding it to a parent.
SamuriCard* GamePlayerMgr::getSamuriCardNode(const std::string& uid) {
    auto* card = LayoutReaderHelper::createLayer<SamuriCard>("node_samuri_card");
    if (card) card->revalidateSamuri(uid);
    return card;
}

ItemCard* GamePlayerMgr::getItemCardNode(const std::string& itemId) {
    auto* card = LayoutReaderHelper::createLayer<ItemCard>("node_item_card");
    if (card) card->showItem(itemId);
    return card;
}

}  // namespace tarvo
