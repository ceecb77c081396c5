// An illustrated tip that is shown until the player has confirmed it once.
#pragma once

#include <string>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;

class UISamuriTip final : public LayoutLayer {
public:
    // The TutorialKey under which the confirmation is saved; it also picks the picture and the texts.
    void setTipKey(const std::string& key);

private:
    void bind(Binder& b) override;
    void endTip();

    std::string m_key;

    Ref<Layer> m_content;
    Ref<Label> m_tipTitle;
    Ref<Label> m_tipDesc;
};

}  // namespace tarvo
