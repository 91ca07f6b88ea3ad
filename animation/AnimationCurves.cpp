/*
 * Evaluates the easing curves and names them. Each curve is worked in double from x and narrowed
 * to float at the end, with sine and cosine taken in single precision. The name table follows the
 * CurveKind order, so a kind is the index of its own name.
 */
#include "AnimationCurves.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = kPi * 2;
constexpr double kFourPi = kPi * 4;

// The curves' shapes were tuned with these constants held in single
// precision; keeping them so keeps every value bit for bit as tuned.
constexpr float kBouncyAmplitude = -0.51f;
constexpr float kSinhScale = 0.23482f;
// 1 / tanh(pi): stretches the tanh curve to reach 0 and 1 at the ends.
constexpr double kTanhStretch = 1.00374187319732;

// Sine and cosine run in single precision on an argument formed in double.
double singleSin(double argument) {
    return std::sin(static_cast<float>(argument));
}
double singleCos(double argument) {
    return std::cos(static_cast<float>(argument));
}

const char* const kNames[] = {"EASE_IN_EASE_OUT",
                              "EASE_IN",
                              "EASE_OUT",
                              "LINEAR",
                              "LATE_LINEAR",
                              "VERY_LATE_LINEAR",
                              "BOUNCY",
                              "TANH",
                              "SINH",
                              "EARLY_SQUARE",
                              "SQUARE",
                              "LATE_SQUARE",
                              "LATE_EASE_IN_EASE_OUT",
                              "VERY_LATE_EASE_IN_EASE_OUT",
                              "QUADRATIC_EASE_IN",
                              "QUADRATIC_EASE_OUT"};
// Sixteen names, so kinds 0 to 15 have one each.
constexpr int kCurveCount = sizeof(kNames) / sizeof(kNames[0]);

} // namespace

float evaluateCurve(int kind, float x) {
    const double v = x;
    // Because r starts at x, an unknown kind, which the switch's default leaves alone, returns x.
    double r = v;
    switch (kind) {
    case EASE_IN_EASE_OUT:
        // x 0 gives 0.5 - 0.5 * cos 0 = 0; x 1 gives 0.5 - 0.5 * cos pi = 1.
        r = 0.5 - 0.5 * singleCos(kPi * v);
        break;
    case EASE_IN:
        r = 1 + singleSin(kHalfPi * v - kHalfPi);
        break;
    case EASE_OUT:
        r = singleSin(kHalfPi * v);
        break;
    case LINEAR:
        r = v;
        break;
    case LATE_LINEAR:
        // Flat at 0 for the first half, then twice as steep: x 0.75 gives 0.5.
        r = v < 0.5 ? 0 : 2 * v - 1;
        break;
    case VERY_LATE_LINEAR:
        r = v < 0.75 ? 0 : 4 * v - 3;
        break;
    case BOUNCY:
        r = 0.5 + static_cast<double>(kBouncyAmplitude) * singleCos(kPi * v + 0.5 * v - 0.25);
        break;
    case TANH:
        r = 0.5 + 0.5 * std::tanh(kTwoPi * v - kPi) * kTanhStretch;
        break;
    case SINH:
        // sinh is odd, so the curve is symmetric about 0.5 at x 0.5.
        r = 0.5 + static_cast<double>(kSinhScale) * std::sinh(3 * v - 1.5);
        break;
    case EARLY_SQUARE:
        r = v < 0.25 ? 0 : 1;
        break;
    case SQUARE:
        r = v < 0.5 ? 0 : 1;
        break;
    case LATE_SQUARE:
        r = v < 0.75 ? 0 : 1;
        break;
    case LATE_EASE_IN_EASE_OUT:
        // From x 0.5, cos(pi) = -1 gives 0, rising to cos(2 pi) = 1 at x 1.
        r = v < 0.5 ? 0 : 0.5 + 0.5 * singleCos(kTwoPi * v);
        break;
    case VERY_LATE_EASE_IN_EASE_OUT:
        r = v < 0.75 ? 0 : 0.5 + 0.5 * singleCos(kFourPi * v);
        break;
    case QUADRATIC_EASE_IN:
        r = v * v;
        break;
    case QUADRATIC_EASE_OUT:
        // x 0.5 gives 1 - 0.25 = 0.75.
        r = 1 - (v - 1) * (v - 1);
        break;
    default:
        break;
    }
    return static_cast<float>(r);
}

std::string curveKindName(int kind) {
    // The kind is checked against the table's size, so a negative or too-large kind never reads
    // past the table.
    if (kind < 0 || kind >= kCurveCount) {
        return "UNKNOWN_CURVE!";
    }
    return kNames[kind];
}
