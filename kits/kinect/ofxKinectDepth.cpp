#include "ofxKinectDepth.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kNearPlane = 500;
constexpr int kFarPlane = 4000;
constexpr int kRawValues = 2048;

std::array<uint8_t, OFX_KINECT_DEPTH_TABLE_SIZE> makeGreyTable() {
    std::array<uint8_t, OFX_KINECT_DEPTH_TABLE_SIZE> table{};
    for (int d = 1; d < OFX_KINECT_DEPTH_TABLE_SIZE; ++d) {
        if (d <= kNearPlane) {
            table[d] = 255;
        } else if (d < kFarPlane) {
            // 255 - 255 * (d - 500) / 3500 in whole numbers, so that exact
            // results such as 51 at 3300 mm are not lost to rounding.
            table[d] = static_cast<uint8_t>(255 * (kFarPlane - d) / (kFarPlane - kNearPlane));
        }
    }
    return table;
}

const std::array<uint8_t, OFX_KINECT_DEPTH_TABLE_SIZE>& greyTable() {
    static const auto table = makeGreyTable();
    return table;
}

uint16_t fitRawToMillimetres(int raw) {
    if (raw < 0 || raw >= OFX_KINECT_RAW_NO_READING) {
        return 0;
    }
    const double divisor = raw * -0.0030711016 + 3.3309495161;
    if (divisor <= 0.0) {
        return 0;
    }
    const long mm = std::lround(1000.0 / divisor);
    return mm < OFX_KINECT_DEPTH_TABLE_SIZE ? static_cast<uint16_t>(mm) : 0;
}

const std::array<uint16_t, kRawValues>& rawTable() {
    static const auto table = [] {
        std::array<uint16_t, kRawValues> values{};
        for (int raw = 0; raw < kRawValues; ++raw) {
            values[raw] = fitRawToMillimetres(raw);
        }
        return values;
    }();
    return table;
}

// Built from the two conversions above, so that every raw value keeps exactly
// the grey level it had through millimetres.
const std::array<uint8_t, kRawValues>& rawGreyTable() {
    static const auto table = [] {
        const auto& grey = greyTable();
        const auto& millimetres = rawTable();
        std::array<uint8_t, kRawValues> values{};
        for (int raw = 0; raw < kRawValues; ++raw) {
            values[raw] = grey[millimetres[raw]];
        }
        return values;
    }();
    return table;
}

// One pass of a whole frame through a table of the raw values; values beyond
// the table (never sent by an 11-bit camera) count as no reading.
template <typename T>
void convertThrough(const std::array<T, kRawValues>& table, const uint16_t* raw, T* out,
                    int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t r = raw[i];
        out[i] = r < kRawValues ? table[r] : T{0};
    }
}

} // namespace

uint8_t ofxKinectGreyForMillimetres(uint16_t millimetres) {
    return millimetres < OFX_KINECT_DEPTH_TABLE_SIZE ? greyTable()[millimetres] : 0;
}

void ofxKinectMillimetresToGrey(const uint16_t* millimetres, uint8_t* grey, int count) {
    const auto& table = greyTable();
    for (int i = 0; i < count; ++i) {
        const uint16_t d = millimetres[i];
        grey[i] = d < OFX_KINECT_DEPTH_TABLE_SIZE ? table[d] : 0;
    }
}

uint16_t ofxKinectRawToMillimetres(uint16_t raw) {
    return raw < kRawValues ? rawTable()[raw] : 0;
}

void ofxKinectRawToMillimetres(const uint16_t* raw, uint16_t* millimetres, int count) {
    convertThrough(rawTable(), raw, millimetres, count);
}

void ofxKinectRawToGrey(const uint16_t* raw, uint8_t* grey, int count) {
    convertThrough(rawGreyTable(), raw, grey, count);
}

uint16_t ofxKinectMillimetresToRaw(uint16_t millimetres) {
    static const auto inverse = [] {
        // The fit rises with the raw value until it leaves the metric range,
        // so the best raw value never decreases as the depth grows.
        const auto& table = rawTable();
        std::array<uint16_t, OFX_KINECT_DEPTH_TABLE_SIZE> values{};
        values[0] = OFX_KINECT_RAW_NO_READING;
        int raw = 0;
        for (int mm = 1; mm < OFX_KINECT_DEPTH_TABLE_SIZE; ++mm) {
            while (raw + 1 < OFX_KINECT_RAW_NO_READING && table[raw + 1] != 0 &&
                   std::abs(table[raw + 1] - mm) <= std::abs(table[raw] - mm)) {
                ++raw;
            }
            values[mm] = static_cast<uint16_t>(raw);
        }
        return values;
    }();
    return inverse[millimetres < OFX_KINECT_DEPTH_TABLE_SIZE ? millimetres
                                                             : OFX_KINECT_DEPTH_TABLE_SIZE - 1];
}
