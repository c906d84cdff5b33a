#pragma once

#include <vector>

#include "files.hpp"

namespace baker {

/// Sound as floats from -1 to 1, its channels interleaved. Lengths are in seconds and gains in decibels.
class Wave {
public:
    static constexpr int rate = 44100;

    explicit Wave(int channels = 1) : channels(channels) {}
    static Wave ReadRaw(const fs::path& file, int channels);

    /// What a chain of sox effects that begins with `synth` makes.
    static Wave Synthesize(std::string_view effects);

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
    bool IsSilent() const;

    /// Puts the wave through a chain of sox effects.
    void Apply(std::string_view effects);
    void Mix(const Wave& other, double at, double gain);
    void MixDownToMono();

    /// Brings the loudest stretch of `window` seconds to `level`, or as near as it gets without clipping.
    void Normalize(double level, double window);
    /// Ends the wave, without a click, where it has become too faint to hear.
    void TrimTail();
    /// Makes a steady sound loop, by fading its last `overlap` seconds into its start.
    void CrossfadeEnds(double overlap);
    /// Makes a tune loop after `seconds`: what rings on beyond that is heard under its start.
    void WrapAt(double seconds);

    /// Writes WAV or Ogg Vorbis, by the file's extension.
    void Save(const fs::path& file) const;

private:
    size_t SamplesIn(double seconds) const;
    float Peak() const;
    /// Writes the samples to `file`, and returns the start of a sox command that reads them.
    std::vector<std::string> AsSoxInput(const fs::path& file) const;

    int channels;
    std::vector<float> samples;
};

}  // namespace baker
