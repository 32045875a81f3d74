/*
 * Checks by ear, as it were, that each sound card plays the note its file is named after. The
 * fixture opens a mixer without sound hardware, decode turns a file into samples in the mixer's
 * format, and pitch compares the strength of 3701 candidate pitches to find the fundamental. The
 * test then sets that against the name's place in the octave.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/assetPath.h"
#include "db/catalogue/catalogo.h"

namespace {

constexpr int kRate = 44100;
// The zero of the cents scale, so C is expected at 0 and B at 1100.
constexpr double kMiddleC = 261.626;
// The index is the number of semitones above C, so the order matters. A file name outside the list
// counts as 12.
constexpr auto kOctave =
    std::to_array<std::string_view>({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"});

struct Notes : testing::Test {
    void SetUp() override {
        // Must be set before the device is opened, which is when SDL picks its driver.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The final 0 forbids any change of format, so decode can read the loaded bytes as mono
        // floats at kRate.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

std::vector<float> decode(const std::string& name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV(assetPath(name).c_str()),
                                                                     Mix_FreeChunk);
    // An empty result makes the length check in the test fail with the mixer's message.
    if (!sound) return {};
    std::vector<float> samples(sound->alen / sizeof(float));
    std::memcpy(samples.data(), sound->abuf, samples.size() * sizeof(float));
    return samples;
}

// The strength of one pitch in a stretch of sound, by Goertzel's recurrence.
double strength(const std::vector<double>& stretch, int cents) {
    // 1200 cents double the frequency: 900 cents give 261.626 * 2^0.75, about 440 Hz.
    const double turn = 2 * std::cos(2 * std::numbers::pi * kMiddleC * std::exp2(cents / 1200.0) / kRate);
    double last = 0;
    double beforeLast = 0;
    for (const double sample : stretch) beforeLast = std::exchange(last, sample + turn * last - beforeLast);
    return std::sqrt(last * last + beforeLast * beforeLast - turn * last * beforeLast);
}

// In cents above middle C: the lowest strong peak of the spectrum. A piano's overtones run sharp and may be
// louder than its fundamental, so neither the period nor the highest peak would do.
int pitch(const std::vector<float>& samples) {
    constexpr int kAttack = kRate / 10;
    constexpr int kLength = kRate / 4;
    std::vector<double> stretch(kLength);
    for (int i = 0; i < kLength; ++i) {
        // Reads samples 4410 to 15434, so the caller must pass at least 15435. The squared sine
        // fades both ends to zero, which keeps a loud tone from smearing into false peaks.
        stretch[i] = samples[kAttack + i] * std::pow(std::sin(std::numbers::pi * i / kLength), 2);
    }

    constexpr int kLowest = -1300;
    constexpr int kHighest = 2400;
    std::vector<double> spectrum;
    for (int cents = kLowest; cents <= kHighest; ++cents) spectrum.push_back(strength(stretch, cents));
    const double strong = std::ranges::max(spectrum) / 10;
    // Finds the first strong value followed by a smaller one. If there is none, as in silence, the
    // result is 2401, far from any note.
    const auto peak = std::ranges::adjacent_find(
        spectrum, [&](double here, double next) { return here > strong && here > next; });
    return kLowest + static_cast<int>(peak - spectrum.begin());
}

TEST_F(Notes, EverySoundCardIsWithinTenCentsOfItsNote) {
    std::size_t heard = 0;
    for (const Mundo& mundo : catalogo()) {
        for (const Par& par : mundo.pares) {
            if (!par.itemB.starts_with("sounds")) continue;
            const auto samples = decode(par.itemB);
            ASSERT_GT(samples.size(), kRate / 2) << par.itemB << ": " << Mix_GetError();
            const std::string cipher = std::filesystem::path(par.itemB).stem();
            // The stem "A" has index 9, hence 900 cents.
            const auto semitones = std::ranges::find(kOctave, cipher) - kOctave.begin();
            EXPECT_NEAR(pitch(samples), 100.0 * semitones, 10) << par.itemB;
            ++heard;
        }
    }
    // Keeps the test from passing when the catalogue yields few or no sounds.
    EXPECT_GE(heard, kOctave.size());
}

}  // namespace
