// The item bag: the player's pack in four tabs, to use or to sell.
#pragma once

#include <string>

#include "Classes/Scenes/store/ItemShelf.h"

namespace tarvo {

class CallReply;
class ControlButton;

class UIProps final : public ItemShelf {
public:
    UIProps() : ItemShelf(kAllItemsTab) {}

private:
    static constexpr int kAllItemsTab = 0;

    void bind(Binder& b) override;
    void onEnter() override;
    void onTabOpened() override { revalidateListPane({}); }
    void fillCard(ItemCard& card, int position) override;
    void revalidateItemInfo(int position) override;

    // Selects that stack, or the first one when the tab does not show it.
    void revalidateListPane(const std::string& uidToSelect);
    void setSalePrice(int saleType, const std::string& price);
    void clearItemInfo();
    void onUseProps();
    void onSellProps();
    void onCompleteRequestUse(const CallReply& reply);
    void onCompleteRequestScale(const CallReply& reply);
    void showChangedStack(const CallReply& reply, const std::string& sound);

    std::vector<std::string> m_shownUids;

    Ref<ControlButton> m_usePropsBtn;
    Ref<ControlButton> m_sellPropsBtn;
    Ref<Sprite> m_SellPriceType;
    Ref<Label> m_SellPrice;
};

}  // namespace tarvo
