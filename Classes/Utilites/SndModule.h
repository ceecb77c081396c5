// Plays effects and music by the names of the sound tables, unless the player has muted the game.
#pragma once

#include <string>

#include "base/JsonValue.h"
#include "engine/core/Service.h"

namespace tarvo {

class SndModule final : public Service<SndModule> {
public:
    // The stored setting that is true while sound is muted.
    static constexpr char kMutedSetting[] = "VoiceOpen";

    static SndModule& sharedSndModule() { return shared(); }
    static void purgeSndModule() { purge(); }
    bool init() override;
    void loadSoundData();

    static bool isMuted();

    // The audio engine's id of the effect; 0 when nothing plays.
    int playEffect(std::string_view name);
    // Music that is already playing goes on unless forced. While muted, the name is only remembered.
    void playBackgroundMusic(const std::string& name, bool loop = true, bool force = false);
    // Starts the music asked for last, as when sound is turned on again.
    void playBackgroundMusicDefault();

    // Stops the effect played last.
    void stopEffect();
    // The first forgets the music's name; the second keeps it for playBackgroundMusicDefault().
    void stopBackgroundMusic();
    void stopBackgroundMusicAndGetReadyForReplay();

    // From 0 to 1. Going down to 0 stops the sound, and coming up from 0 starts the music again.
    void setVolBgm(float volume);
    void setVolSfx(float volume);
    float getVolBgm() const;
    float getVolSfx() const;
    bool isBgmOn() const { return getVolBgm() > 0; }
    bool isSfxOn() const { return getVolSfx() > 0; }

private:
    std::string m_musicName;
    JsonValue m_effectTable;
    JsonValue m_musicTable;
};

}  // namespace tarvo
