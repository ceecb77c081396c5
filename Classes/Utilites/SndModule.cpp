/*
 * Turns sound names into files through two JSON tables and hands those files to the shared audio
 * engine. init() applies the stored volumes, and loadSoundData() has to fill the tables before a
 * name can be found. The muted setting is read afresh at each request to play, so a change counts
 * from the next request on. The last music name is kept as the state from which music is
 * restarted.
 */
#include "Classes/Utilites/SndModule.h"

#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/resources/UserSettings.h"

namespace tarvo {
namespace {

constexpr float kDefaultMusicVolume = 0.8f;
constexpr float kDefaultEffectsVolume = 1.0f;

// Both tables nest a name in the same way, under "base", "base" and the section.
const std::string& fileOf(const JsonValue& table, std::string_view section, std::string_view name) {
    return table["base"]["base"][section][name].asString();
}

}  // namespace

bool SndModule::init() {
    Log::debug("[SndModule] Init----");
    const UserSettings& settings = UserSettings::shared();
    Audio::shared().setMusicVolume(settings.getFloat("background_music_volumn", kDefaultMusicVolume));
    Audio::shared().setEffectsVolume(settings.getFloat("effect_volumn", kDefaultEffectsVolume));
    return true;
}

void SndModule::loadSoundData() {
    Log::debug("SndModule::loadSoundData");
    DatModule::loadJsonData("json/sound.json", m_effectTable);
    DatModule::loadJsonFile("json/localsound.json", m_musicTable);
}

bool SndModule::isMuted() {
    return UserSettings::shared().getBool(kMutedSetting);
}

int SndModule::playEffect(std::string_view name) {
    const std::string& file = fileOf(m_effectTable, "effect", name);
    if (isMuted() || file.empty()) return 0;
    return Audio::shared().playEffect(getUpgradablePathFromRelativePath(file));
}

void SndModule::playBackgroundMusic(const std::string& name, bool loop, bool force) {
    // Compared before the name is overwritten. The name is stored before the muted check, so that
    // playBackgroundMusicDefault() can start this music later.
    const bool same = name == m_musicName;
    m_musicName = name;
    if (isMuted()) return;
    if (same && !force) {
        Log::debug("SndModule::playBackgroundMusic___It's the same BGM, ignore...");
        return;
    }
    Audio::shared().playMusic(fileOf(m_musicTable, "background_music", name), loop);
}

void SndModule::playBackgroundMusicDefault() {
    // Forced, because the name is compared with itself here and would otherwise count as music
    // that is already playing.
    playBackgroundMusic(m_musicName, true, true);
}

void SndModule::stopEffect() {
    Audio::shared().stopLastEffect();
}

void SndModule::stopBackgroundMusic() {
    stopBackgroundMusicAndGetReadyForReplay();
    // With the name gone, an unforced request for the same music starts it again.
    m_musicName.clear();
}

void SndModule::stopBackgroundMusicAndGetReadyForReplay() {
    Audio::shared().stopMusic();
}

void SndModule::setVolBgm(float volume) {
    // Only a crossing of 0 stops or starts music, so the state is read before and after the
    // change: 0.5 to 0 stops it, 0 to 0.3 restarts it, and 0.5 to 0.3 just makes it quieter.
    const bool wasOn = isBgmOn();
    Audio::shared().setMusicVolume(volume);
    if (wasOn && !isBgmOn()) stopBackgroundMusicAndGetReadyForReplay();
    if (!wasOn && isBgmOn()) playBackgroundMusicDefault();
}

void SndModule::setVolSfx(float volume) {
    Audio::shared().setEffectsVolume(volume);
    if (!isSfxOn()) stopEffect();
}

float SndModule::getVolBgm() const {
    return Audio::shared().musicVolume();
}

float SndModule::getVolSfx() const {
    return Audio::shared().effectsVolume();
}

}  // namespace tarvo
