// The handbook: every general of the game in a grid, the rarest first, and how many the player has collected.
#pragma once

#include <set>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class JsonValue;
class Label;
class ScrollView;

class GeneralHandBookLayer final : public LayoutLayer {
    void bind(Binder& b) override;
    void onEnter() override;
    void onResponseGetSamuraiCollect(const CallReply& reply);
    bool isHasCollect(int sid) const { return m_collectedSids.contains(sid); }
    void revalidateList();
    void setContainerSize(int cellCount);
    void onCreateItem(int index, const JsonValue& general);

    std::set<int> m_collectedSids;

    Ref<ScrollView> m_ContainerScroller;
    Ref<Label> m_Total;
};

}  // namespace tarvo
