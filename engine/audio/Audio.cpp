/*
 * Keeps the names, the pause and the volumes itself and passes each change on to the mixer if
 * there is one. What it reports is therefore the same with and without a device.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

float validVolume(float volume) {
    // Written so that a NaN fails the comparison and gives 0.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

}  // namespace

// Defined here, where Mixer is a complete type, as the unique_ptr needs for its deletion.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!m_mixer) m_mixer = Mixer::open();
    // Volumes set before the device was opened take effect now.
    applyVolumes();
    return m_mixer != nullptr;
}

void Audio::playMusic(std::string_view fileName, bool loop) {
    std::string name(fileName);  // it may be a view of m_music
    // Comes before the test for the file, so a name that is no file still silences the old music.
    // It also ends a pause.
    stopMusic();
    if (!FileFinder::shared().exists(name)) return;
    m_music = std::move(name);
    if (m_mixer) m_mixer->playMusic(FileFinder::shared().fullPath(m_music), loop);
}

void Audio::stopMusic() {
    m_music.clear();
    m_musicPaused = false;
    if (m_mixer) m_mixer->stopMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_mixer) m_mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_mixer) m_mixer->setMusicPaused(false);
}

int Audio::playEffect(std::string_view fileName) {
    if (!FileFinder::shared().exists(fileName)) return 0;
    m_lastEffect = fileName;
    if (m_mixer) m_mixer->playEffect(FileFinder::shared().fullPath(fileName));
    // Counts with or without a mixer; the first id is 1.
    return ++m_effectsPlayed;
}

void Audio::stopLastEffect() {
    m_lastEffect.clear();
    if (m_mixer) m_mixer->stopLastEffect();
}

void Audio::pauseEffects() {
    if (m_mixer) m_mixer->setEffectsPaused(true);
}

void Audio::resumeEffects() {
    if (m_mixer) m_mixer->setEffectsPaused(false);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = validVolume(volume);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = validVolume(volume);
    applyVolumes();
}

void Audio::applyVolumes() {
    if (m_mixer) m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

}  // namespace tarvo
