/*
 * Fills a set of five labels from a server's JSON entry and passes a tap on a cell to the
 * SelectServerLayer above it. A cell knows its server only by its tag, which the layer changes
 * when it reuses the cell, so a tap reports the place that the cell holds at that moment.
 */
#include "Classes/Scenes/Title/SelectServerItem.h"

#include <fmt/core.h>

#include "Classes/Scenes/Title/SelectServerLayer.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

struct ServerState {
    Color color;
    const char* textKey;
};

// A status outside 2 to 4, such as 1, shares the text of status 2 but is shown in white instead of
// green.
ServerState stateOf(int status) {
    switch (status) {
        case 2: return {{0, 255, 0}, "serverstatus_normal"};
        case 3: return {{255, 0, 0}, "serverstatus_busy"};
        case 4: return {{166, 166, 166}, "serverstatus_close"};
        default: return {kWhite, "serverstatus_normal"};
    }
}

}  // namespace

void ServerLabels::show(const JsonValue& server) const {
    number->setString(fmt::format("NO.{}", server["server_id"].asInt()));
    name->setString(server["server_name"].asString());
    const ServerState look = stateOf(server["server_status"].asInt());
    for (Label* label : {leftMark, rightMark, state}) label->setColor(look.color);
    state->setString(look.textKey);
}

void SelectServerItem::bind(Binder& b) {
    b.member("m_SelectBtn", m_SelectBtn);
    b.member("m_ServerNum", m_labels.number);
    b.member("m_ServerName", m_labels.name);
    b.member("m_ServerState", m_labels.state);
    b.member("m_ServerState_1", m_labels.leftMark);
    b.member("m_ServerState_2", m_labels.rightMark);
    b.control("OnSelectBtnClick", &SelectServerItem::OnSelectBtnClick);
}

void SelectServerItem::setHighlighted(bool highlighted) {
    m_SelectBtn->setSelected(highlighted);
}

void SelectServerItem::OnSelectBtnClick() {
    // The layer first clears the old highlight, which may be on this very cell, so the button is
    // selected only after the call.
    if (auto* dialog = findAncestor<SelectServerLayer>()) dialog->SetClickServerItemIndex(tag());
    m_SelectBtn->setSelected(true);
}

}  // namespace tarvo
