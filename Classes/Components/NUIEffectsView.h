// A layer over a whole screen that plays effects by name, and swallows every touch while it is there.
#pragma once

#include <array>

#include "Classes/Utilites/Effects.h"
#include "engine/scene/Layer.h"

namespace tarvo {

class MenuItem;

class NUIEffectsView final : public Layer {
public:
    static constexpr int kNoEffect = -1;

    // The base layer is the screen that the view plays for; once it is gone, nobody is called back.
    explicit NUIEffectsView(Node* baseLayer) : m_baseLayer(baseLayer) {}
    bool init() override;

    Node* getBaseLayer() const { return m_baseLayer; }
    void setBaseLayer(Node* layer) { m_baseLayer = layer; }
    void enableEffectsCancel(bool enable) { m_cancelByTap = enable; }
    bool isEnableEffectsCancel() const { return m_cancelByTap; }

    // The effect's tag, or kNoEffect when none could be started. The zero point stands for the view's centre.
    // The view keeps one callback: every effect that ends calls the one given last.
    int playSwfAnim(std::string_view name, Point position = {}, EffectCallback onStop = {}, float scale = 1,
                    bool loop = false);
    // These two call nobody back.
    void stopSwfAnim(int tag);
    void stopAllEffects();

private:
    static constexpr std::size_t kMostEffects = 32;

    void addTapMenu();
    int requestAvailableEffectsTag();
    void releaseAvailableEffectsTag(int tag);
    HierarchicalSprite* createEffects(const JsonValue& row, int tag, float scale);
    void onStopSwfAnim(Node& effect);

    Weak<Node> m_baseLayer;
    std::array<int, kMostEffects> m_tags{};  // kNoEffect where a slot is free
    EffectCallback m_onStop;
    Ref<MenuItem> m_tapItem;
    bool m_cancelByTap = false;
};

}  // namespace tarvo
