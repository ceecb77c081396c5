/*
 * Wraps the SDL_mixer device with one piece of music and a store of loaded effects. `open` starts
 * the audio subsystem and then the device, and the destructor undoes both in reverse.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "base/Log.h"
#include "engine/render/SdlHandle.h"

namespace tarvo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kNoChannel = -1;  // the answer when every channel is taken
constexpr int kForever = -1;

}  // namespace

struct Mixer::Sounds {
    SdlHandle<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
    int lastChannel = kNoChannel;
};

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
            return std::make_unique<Mixer>();
        }
        // The subsystem did start, so it must be shut down again when the device does not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::debug("playing without sound: {}", SDL_GetError());
    return nullptr;
}

Mixer::Mixer() : m_sounds(std::make_unique<Sounds>()) {
    Mix_AllocateChannels(kEffectsAtOnce);
}

Mixer::~Mixer() {
    // Music and chunks have to be freed while the mixer is still open.
    m_sounds.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    // Replacing the handle frees the former music, which also halts it.
    m_sounds->music.reset(Mix_LoadMUS(path.c_str()));
    if (!m_sounds->music || Mix_PlayMusic(m_sounds->music.get(), loop ? kForever : 0) != 0) {
        Log::error("{}: {}", path, Mix_GetError());
    }
    // Ends a pause left over from the music before.
    Mix_ResumeMusic();
}

void Mixer::stopMusic() {
    m_sounds->music.reset();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::playEffect(const std::string& path) {
    // Each path is loaded once. A failed load stays as an empty handle, so it is logged a single
    // time and not tried again.
    const auto [entry, isNew] = m_sounds->effects.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) Log::error("{}: {}", path, Mix_GetError());
    }
    m_sounds->lastChannel = entry->second ? Mix_PlayChannel(kAnyChannel, entry->second.get(), 0) : kNoChannel;
}

void Mixer::stopLastEffect() {
    // The test matters: SDL_mixer takes channel -1 as all channels, and would halt every effect.
    if (m_sounds->lastChannel != kNoChannel) Mix_HaltChannel(m_sounds->lastChannel);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
}

void Mixer::setVolumes(float music, float effects) {
    // SDL_mixer counts volume in whole steps up to 128, and the cast rounds down: 0.3 gives 38.
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    Mix_Volume(kAnyChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
}

}  // namespace tarvo
