/*
 * Synthesises a note by adding sine partials and filtered noise into one buffer. play first works
 * out the pitch at each sample, with sweep and vibrato, and both kinds of sound follow that one
 * curve. They also share the envelope and the hold time, after which the decay begins. Nothing is
 * kept between notes, so equal arguments give equal samples.
 */
#include "tools/bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "tools/bake/Attributes.h"

namespace tarvo::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;
// After this many decay times a note is some 50 dB down.
constexpr double kDecaysHeard = 6;
// In swings a second.
constexpr double kVibratoRate = 5.2;
// A player leans into the vibrato only once the note stands.
constexpr double kVibratoOnset = 0.5;
// 9922.5 Hz, a little below half the sample rate. A partial above half the rate would fold back as
// a false lower tone.
constexpr double kHighestPitch = 0.45 * kSampleRate;

}  // namespace

// noiseDecay falls back on m_decay, which works because the header declares m_decay earlier and
// members are initialised in that order.
Instrument::Instrument(Attributes& attributes)
    : m_levels(attributes.numbers("levels")),
      m_ratios(attributes.numbers("ratios")),
      m_attack(attributes.positive("attack", 0.002)),
      m_decay(attributes.positive("decay", 0.1)),
      m_damping(attributes.number("damping", 0)),
      m_sweep(attributes.number("sweep", 0)),
      m_sweepTime(attributes.positive("sweepTime", 0.05)),
      m_vibrato(attributes.number("vibrato", 0)),
      m_noise(attributes.number("noise", 0)),
      m_noiseDecay(attributes.positive("noiseDecay", m_decay)),
      m_noisePitch(attributes.positive("noisePitch", 1)),
      m_noiseWidth(attributes.positive("noiseWidth", 1)),
      m_held(attributes.flag("held")) {
    // Harmonics, where no ratio is given.
    while (m_ratios.size() < m_levels.size()) m_ratios.push_back(static_cast<double>(m_ratios.size() + 1));
}

Samples Instrument::play(double frequency, double length) const {
    // A held note decays from the end of its length, any other from the end of its attack. The
    // hold is never shorter than the attack, so the envelope has reached full height when the
    // decay starts.
    const double hold = std::max(m_attack, m_held ? length : 0);
    Samples samples(
        static_cast<std::size_t>((hold + kDecaysHeard * std::max(m_decay, m_noiseDecay)) * kSampleRate));
    std::vector<double> pitches(samples.size());
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double time = static_cast<double>(i) * kSampleTime;
        // Sweep and vibrato are in semitones, hence the division by 12. A sweep of 12 starts an
        // octave up, at twice the frequency, and falls towards the note.
        const double vibrato =
            m_vibrato * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoRate * time);
        pitches[i] = frequency * std::exp2((m_sweep * std::exp(-time / m_sweepTime) + vibrato) / 12);
    }
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        // At 2000 Hz a partial of ratio 5 would lie at 10000 Hz and is left out.
        if (frequency * m_ratios[i] < kHighestPitch)
            addPartial(samples, pitches, m_ratios[i], m_levels[i], hold);
    }
    if (m_noise > 0) addNoise(samples, pitches, hold);
    return samples;
}

void Instrument::addPartial(Samples& samples, const std::vector<double>& pitches, double ratio, double level,
                            double hold) const {
    // With a damping of 0.5 the partial of ratio 3 decays in half the time. No partial outlasts
    // m_decay, so the buffer is long enough for each.
    const double decay = m_decay / (1 + std::max(0.0, m_damping * (ratio - 1)));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) * kSampleTime;
        if (time > hold + kDecaysHeard * decay) break;
        // The phase is summed up step by step because the pitch moves. Multiplying the current
        // pitch by the time would make the wave jump.
        phase += kTurn * pitches[i] * ratio * kSampleTime;
        samples[i] += static_cast<float>(level * envelope(time, hold, decay) * std::sin(phase));
    }
}

// White noise through a band-pass (a trapezoidal state-variable filter) that follows the pitch.
void Instrument::addNoise(Samples& samples, const std::vector<double>& pitches, double hold) const {
    // The fixed seed gives the same noise each time, so the same score yields the same file.
    Random random(1);
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) * kSampleTime;
        if (time > hold + kDecaysHeard * m_noiseDecay) break;
        // The limit keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        const double gain =
            std::tan(std::numbers::pi * std::min(pitches[i] * m_noisePitch, kHighestPitch) * kSampleTime);
        const double input = 2 * random.fraction() - 1;
        // The band is worked out from both old states before either is updated, so these three
        // lines must keep their order. A greater width damps the filter more and lets a broader
        // band through.
        const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + m_noiseWidth));
        lowState += 2 * gain * band;
        bandState = 2 * band - bandState;
        // A low or narrow band lets less through, which is made up for.
        const double evenLoudness = std::sqrt(m_noiseWidth / gain);
        samples[i] += static_cast<float>(m_noise * evenLoudness * envelope(time, hold, m_noiseDecay) * band);
    }
}

double Instrument::envelope(double time, double hold, double decay) const {
    return time < hold ? std::min(time / m_attack, 1.0) : std::exp((hold - time) / decay);
}

}  // namespace tarvo::bake
