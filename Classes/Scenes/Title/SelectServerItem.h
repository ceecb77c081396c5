// One game server in the server list, and the labels that describe a server.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class Label;

// The list's cells and its shortcut to the last server each have a set.
struct ServerLabels {
    // `server` is an entry of the login reply's "game_server".
    void show(const JsonValue& server) const;

    Ref<Label> number, name, state, leftMark, rightMark;
};

// Its tag is the position in the list of the server that it shows.
class SelectServerItem final : public LayoutLayer {
public:
    void revalidate(const JsonValue& server) { m_labels.show(server); }
    void SetControlButtonNormal() { setHighlighted(false); }
    void setHighlighted(bool highlighted);

private:
    void bind(Binder& b) override;
    void OnSelectBtnClick();

    Ref<ControlButton> m_SelectBtn;
    ServerLabels m_labels;
};

}  // namespace tarvo
