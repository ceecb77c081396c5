// The audio device, through SDL_mixer. Files are given by their full paths, volumes from 0 to 1.
#pragma once

#include <memory>
#include <string>

namespace tarvo {

class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> open();
    // For open(), once the device is there.
    Mixer();
    ~Mixer();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    void playEffect(const std::string& path);
    void stopLastEffect();
    void setEffectsPaused(bool paused);
    void setVolumes(float music, float effects);

private:
    struct Sounds;

    std::unique_ptr<Sounds> m_sounds;
};

}  // namespace tarvo
