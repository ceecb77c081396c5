// Plays the effects of the "efflab" table on any node.
//     UtilTool::playEffectOn(card, "stamp", {.end = EffectEnd::Stay, .onEnd = {this, &Screen::onStamped}});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/FrameAnimation.h"
#include "engine/core/Geometry.h"

namespace tarvo {

class HierarchicalSprite;
class JsonValue;
class Node;
class Sprite;

// `{this, &Screen::method}` or `{this, lambda}`, taking the ended effect's node or nothing.
// It is skipped once its target is gone.
class EffectCallback {
public:
    EffectCallback() = default;
    template <class Target, class Function>
    EffectCallback(Target* target, Function function) {
        const auto callback = guarded(target, function);
        constexpr bool takesNode = std::is_member_function_pointer_v<Function>
                                       ? std::is_invocable_v<Function, Target*, Node*>
                                       : std::is_invocable_v<Function, Node*>;
        if constexpr (takesNode) {
            m_function = callback;
        } else {
            m_function = [callback](Node*) { callback(); };
        }
    }

    explicit operator bool() const { return m_function != nullptr; }
    void operator()(Node* effect) const {
        if (m_function) m_function(effect);
    }

private:
    std::function<void(Node*)> m_function;
};

enum class EffectEnd { Remove, Stay, Repeat };

struct EffectOptions {
    EffectEnd end = EffectEnd::Remove;
    EffectCallback onEnd;  // before the removal; never for an effect that repeats
    Point position;        // the zero point stands for the node's centre
    float scale = 1;       // frame animations keep their natural size
};

// An effect's sprite with the action that plays it once; both null when its files cannot be read.
struct EffectAnimation {
    Sprite* sprite = nullptr;
    Action* action = nullptr;
};

// Paths are relative to the download folder and have no extension.
namespace UtilTool {

// With the row's sound. A hierarchical effect becomes the node's child Tag::Effect.
void playEffectOn(Node* node, std::string_view effectId, const EffectOptions& options = {});

// `outType` is the row's "outtype1" or "outtype2".
EffectAnimation makeEffect(const std::string& path, std::string_view outType);
HierarchicalSprite* getHierarchiesSprite(const std::string& path);
SpriteFrames getSpriteAnimteFrames(const std::string& path);
void playEffectSound(const JsonValue& row);

}  // namespace UtilTool
}  // namespace tarvo
