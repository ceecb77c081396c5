// The frames of the loaded sprite sheets, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/resources/SpriteFrame.h"

namespace tarvo {

class FrameCache final : public Service<FrameCache> {
public:
    // Reads a ".plist" sheet unless it is loaded; leaves its picture alone. False when it cannot be read.
    bool addSheet(std::string_view fileName);
    void removeSheet(std::string_view fileName);
    bool hasSheet(std::string_view fileName) const;
    std::size_t frameCount(std::string_view fileName) const;  // 0 unless the sheet is loaded

    // Null, silently, when no loaded sheet has the frame.
    SpriteFrame* find(std::string_view name) const;
    // The frame of that name or else the whole picture file of that name; null and reported when neither is.
    // An empty name is no picture, and is not reported.
    SpriteFrame* picture(std::string_view name);

private:
    using Frames = std::map<std::string, Ref<SpriteFrame>, std::less<>>;

    std::map<std::string, Frames, std::less<>> m_sheets;
    Frames m_frames;
};

}  // namespace tarvo
