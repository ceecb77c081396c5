// One stage in the stage list: its last enemy, name, difficulty and cost.
#pragma once

#include <string>

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {

class LevelNode final : public LayoutLayer {
public:
    // From a row of the stage table.
    void revalidate(const JsonValue& stage);
    const std::string& stageId() const { return m_stageId; }
    // The selected cell is lit and cannot be pressed again.
    void setSelected(bool selected);

private:
    void bind(Binder& b) override;
    void showPhoto(int sid);
    void onPressNode();

    std::string m_stageId;

    Ref<Label> m_levelName;
    Ref<Label> m_levelDiffStages;
    Ref<Label> m_levelCost;
    Ref<Node> m_completeSpr;
    Ref<Layer> m_photo;
    Ref<Node> m_stateSpr;
    Ref<ControlButton> m_button;
};

}  // namespace tarvo
