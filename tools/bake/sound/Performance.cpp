// Mixes a score's notes, sets them in a room and writes the result as a WAV file.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/bake/sound/Score.h"

namespace tarvo::bake {
namespace {

// Echo times in samples, without common factors so that no pitch rings louder than another.
constexpr std::size_t kEchoDelays[] = {811, 953, 1117, 1277, 1439, 1613};
// Below 1, so that each round through a line is weaker and the echo dies away.
constexpr float kEchoFeedback = 0.76f;
// The share of the way that the low-pass moves towards each new sample. A lower value dulls the
// echo faster with each round.
constexpr float kEchoBrightness = 0.55f;
constexpr std::size_t kEchoTail = 2 * kSampleRate;
// Used both as the smallest peak that normalise divides by and as the level below which an ending
// is cut off.
constexpr float kSilence = 0.002f;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Notes of equal frequency and length are synthesised once per voice. The volume is applied while
// mixing, so it need not be part of the key.
void mixVoice(Samples& mix, const Score::Voice& voice) {
    std::map<std::pair<double, double>, Samples> played;
    for (const auto& note : voice.notes) {
        Samples& samples = played[{note.frequency, note.length}];
        if (samples.empty()) samples = voice.instrument.play(note.frequency, note.length);
        const std::size_t start = sampleAt(note.start);
        // Only ever grows the mix, since an earlier note or voice may ring longer than this one.
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i)
            mix[start + i] += static_cast<float>(note.volume) * samples[i];
    }
}

void addEcho(Samples& mix, double amount) {
    mix.resize(mix.size() + kEchoTail);
    // Copied after the mix has grown, so the lines run on through the silent tail. Each line hears
    // the dry sound only, not the echoes of the others.
    const Samples dry = mix;
    const auto share = static_cast<float>(amount / std::size(kEchoDelays));
    for (const std::size_t delay : kEchoDelays) {
        Samples line(delay);
        float dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written one delay ago, 811 samples or about 37 ms in
            // the first line. It must be read before it is overwritten.
            float& slot = line[i % delay];
            dulled += kEchoBrightness * (slot - dulled);
            mix[i] += share * dulled;
            slot = dry[i] + kEchoFeedback * dulled;
        }
    }
}

void wrapAround(Samples& mix, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50, so a long tail goes round more than
    // once. The length must not be 0, which readScore ensures.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void normalise(Samples& mix, double volume) {
    // Starting from kSilence avoids a division by zero for a silent mix.
    float peak = kSilence;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // The volume is capped at 1, so no sample exceeds what 16 bits hold.
    for (float& sample : mix) sample *= static_cast<float>(std::min(volume, 1.0)) / peak;
}

std::string littleEndian(std::size_t number, int bytes) {
    std::string text;
    // 22050 in four bytes is 22 56 00 00 in hex. A negative sample converted to unsigned keeps its
    // two's complement in the low bytes, as WAV expects.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
    return text;
}

std::string wavFile(const Samples& mix) {
    std::string data;
    for (const float sample : mix)
        data += littleEndian(static_cast<std::size_t>(std::lround(sample * INT16_MAX)), 2);
    // Uncompressed, one channel, the rate, bytes a second, bytes a sample, bits a sample.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(2 * kSampleRate, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    const auto chunk = [](const char* name, const std::string& body) {
        return name + littleEndian(body.size(), 4) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

// The echo comes before the wrapping, so that its tail also returns to the beginning of a loop.
// Levels are set last, because wrapping can raise the peak. Only sounds that do not loop lose
// their quiet ending, as a loop must keep its exact length.
std::string performScore(const Score& score) {
    Samples mix;
    for (const auto& voice : score.voices) mixVoice(mix, voice);
    if (score.echo > 0) addEcho(mix, score.echo);
    if (score.loops) wrapAround(mix, sampleAt(score.length));
    normalise(mix, score.volume);
    while (!score.loops && mix.size() > 1 && std::abs(mix.back()) < kSilence) mix.pop_back();
    return wavFile(mix);
}

}  // namespace tarvo::bake
