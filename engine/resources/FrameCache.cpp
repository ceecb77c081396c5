/*
 * Reads sheets of frames from property lists and finds the frames by name. Each sheet is kept
 * under its full path with its own frames, and m_frames joins those of all sheets in one lookup,
 * so adding and removing a sheet must update both. A picture name that is no frame is loaded as a
 * texture of its own.
 */
#include "engine/resources/FrameCache.h"

#include <algorithm>
#include <array>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"

namespace tarvo {
namespace {

using FourNumbers = std::array<float, 4>;

// Gives nothing unless there are exactly four pieces. Each number is held between 0 and the
// largest image side, so "-5" counts as 0.
std::optional<FourNumbers> fourNumbers(Object* text) {
    const std::vector<std::string> pieces = splitText(textOf(text), " ");
    FourNumbers numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    std::transform(pieces.begin(), pieces.end(), numbers.begin(), [](const std::string& piece) {
        return static_cast<float>(std::clamp(leadingInt(piece), 0, Image::kMaxSide));
    });
    return numbers;
}

Ref<SpriteFrame> readFrame(Object* description, const std::string& texturePath) {
    const auto* fields = as<DictionaryObject>(description);
    const std::optional<FourNumbers> rect = fields ? fourNumbers(fields->find("rect")) : std::nullopt;
    if (!rect) return nullptr;
    const auto [x, y, width, height] = *rect;
    Rect capInsets;
    if (const std::optional<FourNumbers> borders = fourNumbers(fields->find("insets"))) {
        const auto [left, top, right, bottom] = *borders;
        // The borders become the rectangle between them: "10 5 20 15" on a frame of 100 by 50
        // gives a middle of 70 by 30 at (10, 5).
        capInsets = {{left, top}, {width - left - right, height - top - bottom}};
    }
    return createRef<SpriteFrame>(texturePath, Rect{{x, y}, {width, height}}, capInsets);
}

}  // namespace

bool FrameCache::addSheet(std::string_view fileName) {
    std::string path = FileFinder::shared().fullPath(fileName);
    // The full path is the key, so two names that lead to the same file count as one sheet, and
    // adding it again changes nothing.
    if (m_sheets.contains(path)) return true;
    const Ref<DictionaryObject> sheet = readPropertyList(path);
    if (!sheet) return false;
    const std::string picture = textOf(sheet->find("texture"));
    const auto* descriptions = as<DictionaryObject>(sheet->find("frames"));
    if (!descriptions || !isSafeRelativePath(picture)) {
        Log::error("{}: a sheet needs its \"frames\" and a \"texture\" beside it", path);
        return false;
    }

    const std::string texturePath = folderOf(path) + picture;
    // Collected apart, so that a bad frame rejects the whole sheet and leaves the cache as it was.
    Frames frames;
    for (const auto& [name, description] : descriptions->entries()) {
        if (!(frames[name] = readFrame(description, texturePath))) {
            Log::error("{}: the frame \"{}\" has no \"rect\" of four numbers", path, name);
            return false;
        }
    }
    // A frame of the same name from an earlier sheet is replaced here, though that sheet keeps its
    // own. This must come before the frames are moved away.
    for (const auto& [name, frame] : frames) m_frames[name] = frame;
    m_sheets.emplace(std::move(path), std::move(frames));
    return true;
}

// The name must still lead to the path it had in addSheet(); with other search paths or
// resolutions the sheet may not be found.
void FrameCache::removeSheet(std::string_view fileName) {
    if (m_sheets.erase(FileFinder::shared().fullPath(fileName)) == 0) return;
    // Another sheet may have a frame of the same name as a removed one.
    m_frames.clear();
    for (const auto& [path, frames] : m_sheets) m_frames.insert(frames.begin(), frames.end());
}

bool FrameCache::hasSheet(std::string_view fileName) const {
    return m_sheets.contains(FileFinder::shared().fullPath(fileName));
}

std::size_t FrameCache::frameCount(std::string_view fileName) const {
    const auto sheet = m_sheets.find(FileFinder::shared().fullPath(fileName));
    return sheet == m_sheets.end() ? 0 : sheet->second.size();
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* FrameCache::picture(std::string_view name) {
    if (name.empty()) return nullptr;
    // A frame from a sheet comes before a file of the same name.
    if (SpriteFrame* frame = find(name)) return frame;
    Texture* texture = TextureCache::shared().load(name);
    // The new frame is not added to m_frames, so the next call for the same name makes another
    // one.
    return texture ? create<SpriteFrame>(texture) : nullptr;
}

}  // namespace tarvo
