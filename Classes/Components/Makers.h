// The one way each to put a popup on a screen and a progress bar into a pane.
#pragma once

#include <string_view>

#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {

class ProgressBar;

enum class PopupEntry { AtOnce, PopIn };

// Centres the popup on the host and adds it; a null one is passed over. For popups that are filled first.
void addPopup(Node& host, Node* popup, PopupEntry entry = PopupEntry::AtOnce);

// Reads the layout, with the host as its owner, and adds it: openPopup<UIDailyTask>(*this, "menu_task").
template <class Popup>
Popup* openPopup(Node& host, std::string_view file, PopupEntry entry = PopupEntry::AtOnce) {
    Popup* popup = LayoutReaderHelper::createLayer<Popup>(file, &host);
    addPopup(host, popup, entry);
    return popup;
}

// An empty bar of that frame in the middle of the pane, with the tag as its z order too.
ProgressBar* addProgressBar(Node& pane, std::string_view frame, int tag = 0);
// What a bar shows for `value` of `span`. One without a span is full once anything is in it.
float barPercentage(int value, int span);

}  // namespace tarvo
