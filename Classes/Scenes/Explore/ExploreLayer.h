// The popup of the three exploration slots.
#pragma once

#include "Classes/Components/ClosablePopup.h"

namespace tarvo {

class UxVList;
struct ExploreSlot;

class ExploreLayer final : public ClosablePopup {
public:
    // Redraws every cell from the player's data, and tells the hub what runs.
    void refreshExploreItem();

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void onCreateExploreItem(const ExploreSlot& slot, bool noneExploring);
    // Keeps a touch on the panel from the home screen below.
    void onDoNothing() {}

    Ref<UxVList> m_exploreListPane;
};

}  // namespace tarvo
