// A synthesised instrument: decaying partials and a band of noise, which between them pluck, ring, thud and
// hiss.
#pragma once

#include <vector>

namespace tarvo::bake {

class Attributes;

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

class Instrument {
public:
    explicit Instrument(Attributes& attributes);

    // One note with all its ringing. Its length matters only to an instrument that is held.
    Samples play(double frequency, double length) const;

private:
    void addPartial(Samples& samples, const std::vector<double>& pitches, double ratio, double level,
                    double hold) const;
    void addNoise(Samples& samples, const std::vector<double>& pitches, double hold) const;
    double envelope(double time, double hold, double decay) const;

    std::vector<double> m_levels;
    std::vector<double> m_ratios;
    double m_attack, m_decay, m_damping;
    double m_sweep, m_sweepTime, m_vibrato;
    double m_noise, m_noiseDecay, m_noisePitch, m_noiseWidth;
    bool m_held;
};

}  // namespace tarvo::bake
