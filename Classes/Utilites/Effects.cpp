#include "Classes/Utilites/Effects.h"

#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/SndModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/animation/HierarchicalSprite.h"
#include "engine/resources/FrameCache.h"
#include "libs/UIExt/UxActions.h"

namespace tarvo {
namespace {

// What the table writes for no animation and no sound.
constexpr std::string_view kNone = "0";
constexpr std::string_view kHierarchical = "0";
constexpr float kSecondsPerFrame = 1.0f / 24;

bool isInMainScene() {
    return GameManager::sharedGameManager().getCurrentSceneID() == SCENE_ID_MAIN;
}

// The next change of scene releases the textures that the scene before it has used.
void noteMenuTexture(const std::string& path) {
    if (isInMainScene()) DatModule::sharedDatModule().menuTextureNames.insert(path);
}

void noteMenuOrBattleTexture(const std::string& path) {
    noteMenuTexture(path);
    auto& data = DatModule::sharedDatModule();
    if (!data.menuTextureNames.contains(path)) data.battleTextureNames.insert(path);
}

Action* withEnding(Action* animation, const EffectOptions& options) {
    if (options.end == EffectEnd::Repeat) return Act::forever(animation);
    Action* report = Act::perform([onEnd = options.onEnd](Node& effect) { onEnd(&effect); });
    return Act::sequence(
        {animation, report, options.end == EffectEnd::Remove ? UxRemove::action() : nullptr});
}

void addEffect(Node& node, const JsonValue& row, const EffectOptions& options) {
    const std::string& outType = row["outtype1"].asString();
    const EffectAnimation animation = UtilTool::makeEffect(row["atk_effect"].asString(), outType);
    Node* effect = animation.sprite;
    // Screens wait for the end of an effect, so an empty node stands in for one whose files are missing.
    if (!effect && options.onEnd && options.end != EffectEnd::Repeat) effect = create<Node>();
    if (!effect) return;

    effect->setPosition(options.position == Point{} ? node.size().center() : options.position);
    if (outType == kHierarchical) {
        effect->setScale(options.scale);
        node.addChild(effect, Tag::Effect, Tag::Effect);
    } else {
        node.addChild(effect);
    }
    effect->runAction(withEnding(animation.action, options));
}

void play(Node* node, std::string_view effectId, const EffectOptions& options,
          void (*noteTexture)(const std::string&)) {
    const JsonValue& row = getUnitByID(&DatModule::efflab, effectId);
    const std::string& path = row["atk_effect"].asString();
    if (!Log::expect(node != nullptr) || path == kNone) return;
    noteTexture(path);
    addEffect(*node, row, options);
    UtilTool::playEffectSound(row);
}

}  // namespace

void UtilTool::playEffectOn(Node* node, std::string_view effectId, const EffectOptions& options) {
    play(node, effectId, options, noteMenuOrBattleTexture);
}

void GamePlayerMgr::playEffectOn(Node* node, std::string_view effectId, const EffectOptions& options) {
    play(node, effectId, options, noteMenuTexture);
}

EffectAnimation UtilTool::makeEffect(const std::string& path, std::string_view outType) {
    if (outType == kHierarchical) {
        auto* sprite = getHierarchiesSprite(path);
        return {sprite, sprite ? sprite->wholeAnimation() : nullptr};
    }
    const SpriteFrames frames = getSpriteAnimteFrames(path);
    if (frames.empty()) return {};
    return {create<Sprite>(frames.front().get()), Act::animate(frames, kSecondsPerFrame)};
}

HierarchicalSprite* UtilTool::getHierarchiesSprite(const std::string& path) {
    const std::string fullPath = getUpgradablePathFromRelativePath(path);
    return create<HierarchicalSprite>(fullPath + ".hsheet", fullPath + ".hanims");
}

SpriteFrames UtilTool::getSpriteAnimteFrames(const std::string& path) {
    noteMenuTexture(path);
    const std::string sheet = getUpgradablePathFromRelativePath(path + ".plist");
    Log::debug("GameSoldier::play skill  effect,name={}", sheet);
    auto& cache = FrameCache::shared();
    if (!cache.addSheet(sheet)) return {};

    const std::string baseName = path.substr(path.rfind('/') + 1);
    SpriteFrames frames;
    for (std::size_t number = 1; number <= cache.frameCount(sheet); ++number) {
        if (auto* frame = cache.find(fmt::format("{}{:04}.png", baseName, number))) {
            frames.emplace_back(frame);
        }
    }
    return frames;
}

void UtilTool::playEffectSound(const JsonValue& row) {
    const std::string& sound = row["sfx"].asString();
    if (sound != kNone) SndModule::sharedSndModule().playEffect(sound);
}

}  // namespace tarvo
