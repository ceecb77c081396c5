// The scenery behind the armies: two pictures that pass at different speeds, the arena, or a boss's lair.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace tarvo {

class GamePlayBGLayer final : public Layer {
public:
    // The stage matters only on a walk.
    explicit GamePlayBGLayer(int stageId) : m_stageId(stageId) {}
    bool init() override;

    // One march, which ends in Notification::MarchEnded.
    void scroll();
    void fadeInBossBgWithID(int bossId);
    void fadeOutBossBg();

private:
    void initBackground();
    Node* addPicture(const std::string& name, int tag);
    void addStrips(const std::string& name, int tag);

    int m_stageId;
    std::vector<Ref<Node>> m_strips;
};

}  // namespace tarvo
