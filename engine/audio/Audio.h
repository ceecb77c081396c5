// Background music and sound effects. Silent until the host opens the device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace tarvo {

class Mixer;

class Audio final : public Service<Audio> {
public:
    Audio();
    ~Audio() override;

    // False when there is no audio device; everything else then works as before, unheard.
    bool openDevice();

    // Replaces the music. A name that is no file plays nothing, and is not reported.
    void playMusic(std::string_view fileName, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // Returns the effect's id, which is positive; 0 for a name that is no file.
    int playEffect(std::string_view fileName);
    void stopLastEffect();
    void pauseEffects();
    void resumeEffects();

    // From 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }

    // What can be heard, or could be with a device. Files are named as they were asked for.
    const std::string& music() const { return m_music; }
    bool isMusicPlaying() const { return !m_music.empty() && !m_musicPaused; }
    const std::string& lastEffect() const { return m_lastEffect; }
    int effectsPlayed() const { return m_effectsPlayed; }

private:
    void applyVolumes();

    std::unique_ptr<Mixer> m_mixer;
    std::string m_music;
    std::string m_lastEffect;
    int m_effectsPlayed = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_musicPaused = false;
};

}  // namespace tarvo
