/*
 * Keeps a sound as interleaved float samples and does its mixing, levelling and looping in memory,
 * while sox does the synthesis, effects and encoding. Samples travel to and from sox as raw floats
 * in scratch files: AsSoxInput writes them and starts a command, which RunEffects or Save
 * completes. Lengths in seconds go through SamplesIn, which counts all channels, so cuts fall
 * between whole frames.
 */
#include "wave.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "process.hpp"

namespace baker {
namespace {

constexpr float ceiling = 0.85f;  // leaves room for the overshoot of resampling and of Vorbis

// 0 dB gives 1, -20 dB gives 0.1.
float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

/// -R seeds sox's noise, so that a recipe always gives the same sound.
std::vector<std::string> Sox(int channels) {
    // sox applies format options to the file named next, so a caller adds its input straight after
    // these.
    return {"sox", "-R", "-V1", "-r", std::to_string(Wave::rate), "-c", std::to_string(channels)};
}

Wave RunEffects(std::vector<std::string> command, std::string_view effects, int channels) {
    const ScratchFolder scratch;
    const fs::path output = scratch / "out.f32";
    // The order is fixed by sox: output format, output file, then effects. Each word of the
    // effects becomes one argument, without any quoting.
    command.insert(command.end(), {"-r", std::to_string(Wave::rate), "-c", std::to_string(channels), output});
    std::istringstream words{std::string(effects)};
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    Run(command);
    return Wave::ReadRaw(output, channels);
}

}  // namespace

Wave Wave::ReadRaw(const fs::path& file, int channels) {
    const std::string bytes = ReadFile(file);
    Wave wave(channels);
    // Rounds down, so stray bytes of an incomplete sample are dropped.
    wave.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

Wave Wave::Synthesize(std::string_view effects) {
    // Without a length, sox would write for ever.
    std::istringstream words{std::string(effects)};
    std::string first;
    double seconds = 0;
    // Accepts "synth 0.5 sine 440", for instance. The words are only checked here; RunEffects
    // passes on the full text.
    if (!(words >> first >> seconds) || first != "synth" || seconds <= 0)
        throw std::runtime_error("expected \"synth SECONDS ...\"");
    std::vector<std::string> command = Sox(1);
    command.push_back("-n");
    return RunEffects(command, effects, 1);
}

bool Wave::IsSilent() const {
    // A peak below 0.0001. A wave without samples has a peak of 0 and counts as silent.
    return Peak() < Amplitude(-80);
}

void Wave::Apply(std::string_view effects) {
    if (IsSilent()) return;
    // Brings the peak to 0.1 for sox and undoes it afterwards: a peak of 0.5 is multiplied, then
    // divided, by 0.2. Silence has returned by now, so this does not divide by 0.
    const float headroom = 0.1f / Peak();  // sox clips between effects
    for (float& sample : samples) sample *= headroom;
    const ScratchFolder scratch;
    *this = RunEffects(AsSoxInput(scratch / "in.f32"), effects, channels);
    for (float& sample : samples) sample /= headroom;
}

// Both waves must have the same number of channels, as samples are added one to one. The wave
// grows if needed but is not limited, so peaks may pass 1 until Normalize.
void Wave::Mix(const Wave& other, double at, double gain) {
    const size_t start = SamplesIn(at);
    const float amplitude = Amplitude(gain);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * amplitude;
}

void Wave::MixDownToMono() {
    std::vector<float> mono(samples.size() / channels);
    // Averages each frame: 0.4 and 0.2 become 0.3.
    for (size_t i = 0; i < mono.size() * channels; ++i) mono[i / channels] += samples[i] / channels;
    samples = std::move(mono);
    channels = 1;
}

// Slides a window over the samples, adding the newest square and taking off the one that leaves,
// and levels by the loudest window. A sound shorter than the window is still divided by its full
// span, so it counts as quieter: 0.05 seconds in a window of 0.15 have a third of the energy.
void Wave::Normalize(double level, double window) {
    if (IsSilent()) return;
    const size_t span = SamplesIn(window);
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= span) energy -= samples[i - span] * samples[i - span];
        loudest = std::max(loudest, energy);
    }
    // The ceiling wins over the level, so a sound with sharp peaks may end up quieter than asked.
    const float gain = std::min<float>(Amplitude(level) / std::sqrt(loudest / span), ceiling / Peak());
    for (float& sample : samples) sample *= gain;
}

void Wave::TrimTail() {
    const float faint = Peak() * Amplitude(-48);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= faint) --end;
    // Rounds up to a whole frame: in stereo, an end of 7 becomes 8.
    samples.resize((end + channels - 1) / channels * channels);
    const size_t fade = std::min(samples.size(), SamplesIn(0.005));
    // Runs backwards from the last sample, which becomes 0, so that the cut does not click.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// Blends the tail into the start and drops it. The first sample becomes the one that followed the
// new last sample, so the loop joins without a jump. Square roots keep the power even, as the
// squares of both weights add up to 1.
void Wave::CrossfadeEnds(double overlap) {
    const size_t span = SamplesIn(std::min(overlap, Seconds() / 3));
    const size_t length = samples.size() - span;
    for (size_t i = 0; i < span; ++i) {
        const float part = static_cast<float>(i) / span;
        samples[i] = samples[i] * std::sqrt(part) + samples[length + i] * std::sqrt(1 - part);
    }
    samples.resize(length);
}

void Wave::WrapAt(double seconds) {
    const size_t length = SamplesIn(seconds);
    // The remainder also folds tails longer than a loop: with a length of 100, sample 230 is added
    // to sample 30. The length must be above 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::Save(const fs::path& file) const {
    const ScratchFolder scratch;
    std::vector<std::string> command = AsSoxInput(scratch / "in.f32");
    // sox picks the format by the extension; -C sets the Vorbis quality.
    if (file.extension() == ".ogg")
        command.insert(command.end(), {"-C", "3", file});
    else
        command.insert(command.end(), {"-e", "signed", "-b", "16", file});
    Run(command);
}

size_t Wave::SamplesIn(double seconds) const {
    // Rounds to frames before multiplying, so the result is a multiple of the channels.
    return static_cast<size_t>(std::lround(seconds * rate)) * channels;
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The file must stay in place until the command has run.
std::vector<std::string> Wave::AsSoxInput(const fs::path& file) const {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    std::vector<std::string> command = Sox(channels);
    command.push_back(file);
    return command;
}

}  // namespace baker
