// Synthesises the game's sounds as 16-bit mono WAV files into the folder
// given as the only argument: a loopable crowd murmur, a cheerful save jingle
// and a sad miss trombone. The build encodes the first two to MP3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every time and length in seconds becomes a sample count through this rate.
constexpr int kRate = 44100;

struct Lcg {
    uint32_t state;
    float noise() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state scaled to [-1, 1): a shifted value of 2^23 gives 0. Fixed
        // seeds make each run produce the same samples.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
};

bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    // Fields are written byte by byte, least significant first, as WAV needs, whatever the host's
    // byte order.
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {
            static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v),
                                    static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after these eight bytes: the 36 header bytes that follow
    // plus the data.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Byte rate is rate times 2 bytes per 16-bit mono sample; block align 2, 16 bits per sample
    // follow.
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Scaling to 32000 rather than 32767 leaves headroom; going through int16 keeps
        // two's-complement bits, so -1.0 becomes -32000, written as 0x8300.
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32000.0f))));
    }
    const bool ok = std::fclose(f) == 0;
    return ok;
}

// Murmur of a crowd: band-limited noise whose loudness drifts slowly. The
// tail is cross-faded into the head so the sound loops without a click.
std::vector<float> crowd() {
    // Six seconds loop, plus half a second rendered past the end to cross-fade with.
    const int length = kRate * 6;
    const int fade = kRate / 2;
    std::vector<float> raw(length + fade);
    Lcg lcg{12345};
    float low = 0;
    float band = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float n = lcg.noise();
        // Two one-pole low-pass filters: low follows slowly for a rumble, band faster; band - low
        // keeps the middle frequencies.
        low += 0.03f * (n - low);
        band += 0.25f * (n - band);
        // The two sines make the gain drift between 0.2 and 1.0.
        const float swell = 0.6f + 0.25f * std::sin(2 * static_cast<float>(M_PI) * 0.33f * t) +
                            0.15f * std::sin(2 * static_cast<float>(M_PI) * 1.1f * t + 1.0f);
        raw[i] = (2.2f * low + 0.5f * (band - low)) * swell * 0.6f;
    }
    std::vector<float> out(raw.begin(), raw.begin() + length);
    for (int i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / fade;
        // At i = 0 the sample is raw[length], which continues straight on from raw[length - 1], so
        // the jump from the end back to the start has no break.
        out[i] = raw[i] * w + raw[length + i] * (1 - w);
    }
    return out;
}

void addTone(std::vector<float>& out, float start, float duration, float freq, float volume,
             bool bright) {
    // A start of 0.27 s gives sample 11907; out grows to fit and tones are added, so overlaps sum.
    const int from = static_cast<int>(start * kRate);
    const int count = static_cast<int>(duration * kRate);
    if (out.size() < static_cast<size_t>(from + count)) {
        out.resize(from + count, 0.0f);
    }
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float attack = std::min(1.0f, t / 0.01f);
        // Falls to e^-3, about 0.05, at the tone's end, after a 10 ms linear attack.
        const float decay = std::exp(-3.0f * t / duration);
        const float phase = 2 * static_cast<float>(M_PI) * freq * t;
        float v = std::sin(phase);
        if (bright) {
            // Second and third harmonics for a brighter timbre.
            v += 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase);
        }
        out[from + i] += v * attack * decay * volume;
    }
}

// A rising major arpeggio with a bell on top.
std::vector<float> save() {
    std::vector<float> out;
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        // Notes start 90 ms apart; the last ends at 0.62 s, while the bell from 0.36 s for 0.7 s
        // makes the sound 46746 samples long.
        addTone(out, 0.09f * i, 0.35f, notes[i], 0.28f, true);
    }
    addTone(out, 0.36f, 0.7f, 1046.5f, 0.3f, false);
    addTone(out, 0.36f, 0.7f, 1568.0f, 0.15f, false);
    return out;
}

// The classic sad trombone: three falling notes and a long wobbling one.
std::vector<float> miss() {
    // 1.6 s is 70560 samples; the last note ends at 0.84 + 0.74 = 1.58 s, so every note fits.
    std::vector<float> out(static_cast<size_t>(kRate * 1.6f), 0.0f);
    const float notes[] = {392.0f, 370.0f, 349.2f, 329.6f};
    const float starts[] = {0.0f, 0.28f, 0.56f, 0.84f};
    const float lengths[] = {0.26f, 0.26f, 0.26f, 0.74f};
    for (int n = 0; n < 4; ++n) {
        const int from = static_cast<int>(starts[n] * kRate);
        const int count = static_cast<int>(lengths[n] * kRate);
        float phase = 0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float wobble =
                n == 3 ? 1.0f + 0.02f * std::sin(2 * static_cast<float>(M_PI) * 6 * t) : 1.0f;
            // Phase is accumulated rather than computed from t so the 6 Hz, 2 percent vibrato of
            // the last note changes pitch without a jump in the waveform.
            phase += 2 * static_cast<float>(M_PI) * notes[n] * wobble / kRate;
            float v = 0;
            for (int h = 1; h <= 6; ++h) {
                // Six harmonics at 1/h amplitude give a brassy, sawtooth-like tone.
                v += std::sin(h * phase) / static_cast<float>(h);
            }
            // 20 ms rise and a 50 ms fall that reaches zero exactly at the note's end.
            const float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (lengths[n] - t) / 0.05f);
            out[from + i] += v * env * 0.22f;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    // Each later write is called before && ok, so all three files are attempted even after a
    // failure; 1 reports any failure, 2 a wrong argument count.
    bool ok = writeWav(out + "/crowd.wav", crowd());
    ok = writeWav(out + "/save.wav", save()) && ok;
    ok = writeWav(out + "/miss.wav", miss()) && ok;
    return ok ? 0 : 1;
}
