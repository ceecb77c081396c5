// What the generals, merge and formation screens share: the list of generals, its sort popup and their count.
#pragma once

#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Scenes/Samuri/SamuriOrder.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;

class SamuriListScreen : public LayoutLayer {
protected:
    void bind(Binder& b) override;

    Size listSize() const { return m_SamuriListPane->size(); }
    // Puts a configured list into its pane, under the sort popup.
    void showList(SamuriList* list);
    void resetSamuriCountString();

    Ref<SamuriList> m_list;

private:
    void onFilter() { m_order->toggle(); }

    Ref<SamuriOrder> m_order;
    Ref<Layer> m_SamuriListPane;
    Ref<Label> m_SamuriCount;
    Ref<Layer> m_filterBtn;
};

}  // namespace tarvo
