/*
 * Shows the player's pack by tab and lets a stack be used or sold. revalidateListPane is the hub:
 * it gathers the tab's uids in m_shownUids, has a card made for each and selects one. Cards and
 * buttons know a position, which m_shownUids turns into a uid and the pack into a stack, so the
 * uids and the cards must change together. A granted request merges the new pack and comes back to
 * the hub, with the selection kept as near as possible.
 */
#include "Classes/Scenes/store/UIProps.h"

#include <algorithm>
#include <cstdint>

#include "Classes/Constants/ResId.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/ResIcons.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr std::string_view kAnyType = "0";
constexpr std::string_view kUsableType = "1";
// The item types of each tab, in the order in which it lists them.
constexpr std::string_view kTabFilters[] = {kAnyType, "1,2,5", "8", "7"};

// The column "saletype" numbers the currencies in a way of its own.
constexpr int kSoldForGold = 90002;
constexpr int kSoldForSouls = 90003;

const JsonValue& stackOf(const std::string& uid) {
    return GamePlayerMgr::getItemData()[uid];
}

const JsonValue& itemOf(const JsonValue& stack) {
    return getUnitByID(&DatModule::itembase, stack["iid"].asInt());
}

// Items of a single type can be used, so in the tab "1,2,5" the stacks of types 2 and 5 can be
// sold but not used.
bool isUsable(const JsonValue& stack) {
    return itemOf(stack)["type"].asString() == kUsableType;
}

// The types form the outer loop, so the filter's order comes first and the pack's order counts
// within a type. With the filter "1,2,5", a stack of type 1 comes before one of type 2 that
// precedes it in the pack. The tab is an index into kTabFilters and must be 0 to 3.
std::vector<std::string> uidsOfTab(int tab) {
    std::vector<std::string> uids;
    for (const std::string& type : split(kTabFilters[tab], ",")) {
        for (const auto& [uid, stack] : GamePlayerMgr::getItemData().asObject()) {
            if (type == kAnyType || itemOf(stack)["type"].asString() == type) uids.push_back(uid);
        }
    }
    return uids;
}

// That stack while it is in the pack, else the one before it; empty when there is neither.
std::string uidAtOrBefore(const std::string& uid) {
    const JsonObject& pack = GamePlayerMgr::getItemData().asObject();
    // upper_bound finds the first uid after the given one, and the entry before that is the
    // answer. With A, B and C in the pack, B gives C and so B itself; once B is gone, it still
    // gives C, and so A. If A is gone, the search ends at the first entry and nothing precedes it.
    const auto next = pack.upper_bound(uid);
    return next == pack.begin() ? std::string() : std::prev(next)->first;
}

RES_ID saleCurrency(int saleType) {
    if (saleType == kSoldForGold) return RES_ID_GOLD;
    // Every other value means coins, also the 0 that clearItemInfo passes.
    return saleType == kSoldForSouls ? RES_ID_SOUL : RES_ID_COIN;
}

}  // namespace

void UIProps::bind(Binder& b) {
    ItemShelf::bind(b);
    b.member("m_usePropsBtn", m_usePropsBtn);
    b.member("m_sellPropsBtn", m_sellPropsBtn);
    b.member("m_SellPriceType", m_SellPriceType);
    b.member("m_SellPrice", m_SellPrice);
    b.control("onUseProps", &UIProps::onUseProps);
    b.control("onSellProps", &UIProps::onSellProps);
}

void UIProps::onEnter() {
    ItemShelf::onEnter();
    revalidateListPane({});
}

void UIProps::revalidateListPane(const std::string& uidToSelect) {
    // The uids are replaced before the cards, because fillCard looks them up by position.
    m_shownUids = uidsOfTab(currentTab());
    showCards(static_cast<int>(m_shownUids.size()));
    if (m_shownUids.empty()) return clearItemInfo();
    const auto found = std::ranges::find(m_shownUids, uidToSelect);
    // A uid that the tab does not list, such as a neighbour of another type, falls back to the
    // first card.
    select(found == m_shownUids.end() ? 0 : static_cast<int>(found - m_shownUids.begin()));
}

void UIProps::fillCard(ItemCard& card, int position) {
    const JsonValue& stack = stackOf(m_shownUids[position]);
    card.showItem(stringForInt(stack["iid"].asInt()));
    card.setItemEquipState(stack["ie"].asInt() == 1);
    card.setItemCount(stack["num"].asInt());
}

void UIProps::revalidateItemInfo(int position) {
    const JsonValue& stack = stackOf(m_shownUids[position]);
    const JsonValue& item = itemOf(stack);
    describeItem(stack["iid"].asInt());
    m_usePropsBtn->setEnabled(isUsable(stack));
    m_sellPropsBtn->setEnabled(true);
    // The price is for the whole stack. It is widened before the multiplication, since 99999 items
    // at 50000 make 4999950000, more than a 32-bit int holds.
    const std::int64_t price = std::int64_t{item["salecost"].parseInt()} * stack["num"].asInt();
    setSalePrice(item["saletype"].parseInt(), std::to_string(price));
}

void UIProps::setSalePrice(int saleType, const std::string& price) {
    m_SellPriceType->setFrame(UtilTool::getResFrameBy(saleCurrency(saleType)));
    m_SellPrice->setString(price);
}

void UIProps::clearItemInfo() {
    describeNothing();
    setSalePrice(0, "0");
    m_usePropsBtn->setEnabled(false);
    m_sellPropsBtn->setEnabled(false);
}

// Both buttons are disabled while nothing is selected.
void UIProps::onUseProps() {
    const std::string& uid = m_shownUids[selectedPosition()];
    if (!isUsable(stackOf(uid))) return GameManager::sharedGameManager().addAlert("不能使用！");
    HttpNetworkManager::requestUseItemInPropsBox({this, &UIProps::onCompleteRequestUse}, uid);
}

void UIProps::onSellProps() {
    // The request names the stack and no number of items.
    HttpNetworkManager::requestSellItemInPropsBox({this, &UIProps::onCompleteRequestScale},
                                                  m_shownUids[selectedPosition()]);
}

void UIProps::onCompleteRequestUse(const CallReply& reply) {
    if (reply.ok()) showChangedStack(reply, "sfx_mend");
}

void UIProps::onCompleteRequestScale(const CallReply& reply) {
    if (reply.ok()) showChangedStack(reply, "sfx_coin");
}

void UIProps::showChangedStack(const CallReply& reply, const std::string& sound) {
    // The merge comes first, since both the list and the search for a neighbour read the pack. The
    // request's element 1 is the uid that was sent, so the selection follows the stack acted on,
    // even if another card was tapped in the meantime.
    reply.mergeBranch("pack");
    SndModule::sharedSndModule().playEffect(sound);
    revalidateListPane(uidAtOrBefore(reply.request()[1].asString()));
}

}  // namespace tarvo
