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
    bool init() override;
    void loadSoundData();

    static bool isMuted();

    // The audio engine's id of the effect; 0 when nothing plays.
    int playEffect(std::string_view name);
    // Music that is already playing goes on unless forced. While muted, the name is only remembered.
    void playBackgroundMusic(const std::string& name, bool loop = true, bool force = false);
    // Starts the music asked for last, as when sound is turned on again.
    void playBackgroundMusicDefault();

private:
    std::string m_musicName;
    JsonValue m_effectTable;
    JsonValue m_musicTable;
};

}  // namespace tarvo
