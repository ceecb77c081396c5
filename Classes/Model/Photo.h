// A general's head on the ground of his rarity, inside a frame that can be exchanged.
#pragma once

#include <string_view>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Sprite;

class Photo final : public LayoutLayer {
public:
    // With 0 the portrait stays as it is.
    void revalidate(int sid);
    // Frames are 104x104 around the head's 96x96.
    void revaliFramedate(std::string_view frameName);

private:
    void bind(Binder& b) override;

    Ref<Sprite> m_playerPhoto;
    Ref<Sprite> m_playerPhotoFm;
};

}  // namespace tarvo
