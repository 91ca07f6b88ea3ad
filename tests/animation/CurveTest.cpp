/*
 * Checks the curves that map a run's progress to how far a value has moved, using CurveProbe, an
 * Animation set to one curve kind. Each table entry gives a kind, an input, the expected value and
 * a tolerance. The entries are grouped into the ends, the middle, the strict thresholds of the
 * stepwise curves, and inputs outside 0..1. Two more tests check that BOUNCY's extremes lie at the
 * given constants and that curveName names known kinds and calls any other kind unknown.
 */
#include "Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Evaluates the curves through an object, as the animated types do.
class CurveProbe : public Animation {
public:
    explicit CurveProbe(int kind) {
        initDefaults();
        setCurveKind(kind);
    }

protected:
    // No test here arms a delay, so a pending start has nothing to do.
    void startPending() override {}
};

// The nearest float below a positive x toward 0, used to probe just under a threshold.
float below(float x) {
    return std::nextafter(x, 0.0f);
}

struct CurveCase {
    int kind;
    float x;
    // A tolerance of 0 asks for exact equality after the expected value is rounded to float.
    double expected;
    double tolerance;
};

std::ostream& operator<<(std::ostream& os, const CurveCase& c) {
    return os << Animation::curveName(c.kind) << "(" << c.x << ")";
}

// Apex and trough of BOUNCY: where its cosine's argument is 0 and pi.
const float kBouncyDipX = 0.0686512813f;
const float kBouncyPeakX = 0.9313487187f;

class CurveValueTest : public testing::TestWithParam<CurveCase> {};

// Each case builds a fresh probe, so only the curve kind differs from the defaults.
TEST_P(CurveValueTest, MatchesFigure) {
    const CurveCase& c = GetParam();
    const float value = CurveProbe(c.kind).curveValue(c.x);
    if (c.tolerance == 0) {
        EXPECT_EQ(value, static_cast<float>(c.expected));
    } else {
        EXPECT_NEAR(value, c.expected, c.tolerance);
    }
}

// Lets the trigonometric curves miss 0 and 1 at their ends by a rounding error of this size.
const double kEnds = 2e-15;

// Most curves give exactly 0 and 1 at the ends. BOUNCY gives about 0.00585 and 0.99415, and SINH
// about 2.6e-6 and 0.9999974, so runs under them start and stop slightly off their endpoints.
INSTANTIATE_TEST_SUITE_P(
    Ends, CurveValueTest,
    testing::Values(
        CurveCase{EASE_IN_EASE_OUT, 0, 0, kEnds}, CurveCase{EASE_IN_EASE_OUT, 1, 1, kEnds},
        CurveCase{EASE_IN, 0, 0, kEnds}, CurveCase{EASE_IN, 1, 1, kEnds},
        CurveCase{EASE_OUT, 0, 0, kEnds}, CurveCase{EASE_OUT, 1, 1, kEnds},
        CurveCase{LINEAR, 0, 0, 0}, CurveCase{LINEAR, 1, 1, 0}, CurveCase{LATE_LINEAR, 0, 0, 0},
        CurveCase{LATE_LINEAR, 1, 1, 0}, CurveCase{VERY_LATE_LINEAR, 0, 0, 0},
        CurveCase{VERY_LATE_LINEAR, 1, 1, 0},
        // The single-precision amplitude and cosine show in the low digits.
        CurveCase{BOUNCY, 0, 0.0058546737, 1e-9}, CurveCase{BOUNCY, 1, 0.9941453, 1e-7},
        CurveCase{TANH, 0, 0, kEnds}, CurveCase{TANH, 1, 1, kEnds},
        // The single-precision scale shows in the low digits.
        CurveCase{SINH, 0, 2.6124574e-6, 1e-12}, CurveCase{SINH, 1, 0.9999974, 1e-7},
        CurveCase{EARLY_SQUARE, 0, 0, 0}, CurveCase{EARLY_SQUARE, 1, 1, 0},
        CurveCase{SQUARE, 0, 0, 0}, CurveCase{SQUARE, 1, 1, 0}, CurveCase{LATE_SQUARE, 0, 0, 0},
        CurveCase{LATE_SQUARE, 1, 1, 0}, CurveCase{LATE_EASE_IN_EASE_OUT, 0, 0, 0},
        CurveCase{LATE_EASE_IN_EASE_OUT, 1, 1, kEnds},
        CurveCase{VERY_LATE_EASE_IN_EASE_OUT, 0, 0, 0},
        CurveCase{VERY_LATE_EASE_IN_EASE_OUT, 1, 1, kEnds}, CurveCase{QUADRATIC_EASE_IN, 0, 0, 0},
        CurveCase{QUADRATIC_EASE_IN, 1, 1, 0}, CurveCase{QUADRATIC_EASE_OUT, 0, 0, 0},
        CurveCase{QUADRATIC_EASE_OUT, 1, 1, 0}));

// Sine and cosine in single precision show well away from the ends, where
// rounding the argument to single precision moves the value.
INSTANTIATE_TEST_SUITE_P(SinglePrecisionSine, CurveValueTest,
                         testing::Values(CurveCase{EASE_IN, 0.01f, 0.00012338161, 1e-10},
                                         CurveCase{EASE_OUT, 0.1f, 0.156434476, 3e-9}));

// At 0.5, EASE_IN gives 0.2929, which is 1 - cos(pi/4), and EASE_OUT gives 0.7071, which is
// sin(pi/4). The quadratic curves give 0.25 and 0.75, LATE_LINEAR and LATE_SQUARE are still 0, and
// EARLY_SQUARE and SQUARE are already 1.
INSTANTIATE_TEST_SUITE_P(
    Middle, CurveValueTest,
    testing::Values(CurveCase{EASE_IN_EASE_OUT, 0.5f, 0.5, 1e-7},
                    CurveCase{EASE_IN, 0.5f, 0.2928932, 1e-7},
                    CurveCase{EASE_OUT, 0.5f, 0.7071068, 1e-7}, CurveCase{LINEAR, 0.5f, 0.5, 0},
                    CurveCase{LATE_LINEAR, 0.5f, 0, 0}, CurveCase{VERY_LATE_LINEAR, 0.5f, 0, 0},
                    CurveCase{BOUNCY, 0.5f, 0.5, 1e-7}, CurveCase{TANH, 0.5f, 0.5, 1e-7},
                    CurveCase{SINH, 0.5f, 0.5, 1e-7}, CurveCase{EARLY_SQUARE, 0.5f, 1, 0},
                    CurveCase{SQUARE, 0.5f, 1, 0}, CurveCase{LATE_SQUARE, 0.5f, 0, 0},
                    CurveCase{LATE_EASE_IN_EASE_OUT, 0.5f, 0, kEnds},
                    CurveCase{VERY_LATE_EASE_IN_EASE_OUT, 0.5f, 0, 0},
                    CurveCase{QUADRATIC_EASE_IN, 0.5f, 0.25, 0},
                    CurveCase{QUADRATIC_EASE_OUT, 0.5f, 0.75, 0}));

// Every threshold is strict: the threshold itself takes the upper branch.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CurveValueTest,
    testing::Values(CurveCase{EARLY_SQUARE, below(0.25f), 0, 0},
                    CurveCase{EARLY_SQUARE, 0.25f, 1, 0}, CurveCase{SQUARE, below(0.5f), 0, 0},
                    CurveCase{SQUARE, 0.5f, 1, 0}, CurveCase{LATE_SQUARE, below(0.75f), 0, 0},
                    CurveCase{LATE_SQUARE, 0.75f, 1, 0}, CurveCase{LATE_LINEAR, 0.75f, 0.5, 0},
                    CurveCase{VERY_LATE_LINEAR, 0.75f, 0, 0},
                    CurveCase{VERY_LATE_LINEAR, 0.875f, 0.5, 0},
                    CurveCase{LATE_EASE_IN_EASE_OUT, below(0.5f), 0, 0},
                    CurveCase{LATE_EASE_IN_EASE_OUT, 0.75f, 0.5, 1e-7},
                    CurveCase{VERY_LATE_EASE_IN_EASE_OUT, below(0.75f), 0, 0},
                    CurveCase{VERY_LATE_EASE_IN_EASE_OUT, 0.75f, 0, kEnds},
                    // 3.5 pi rounded to single precision before the cosine.
                    CurveCase{VERY_LATE_EASE_IN_EASE_OUT, 0.875f, 0.49999985, 1e-8}));

// BOUNCY overshoots both ends; no curve clamps its input; unknown kinds are
// the identity.
INSTANTIATE_TEST_SUITE_P(OutsideTheUnitRange, CurveValueTest,
                         testing::Values(CurveCase{BOUNCY, kBouncyDipX, -0.01, 1e-6},
                                         CurveCase{BOUNCY, kBouncyPeakX, 1.01, 1e-6},
                                         CurveCase{LINEAR, 1.5f, 1.5, 0},
                                         CurveCase{QUADRATIC_EASE_IN, -1, 1, 0},
                                         CurveCase{16, 0.3f, 0.3f, 0}, CurveCase{-1, 0.3f, 0.3f, 0},
                                         CurveCase{16, 1.5f, 1.5f, 0}));

TEST(CurveValue, BouncyDipAndPeakAreItsExtremes) {
    const CurveProbe bouncy(BOUNCY);
    // Samples on either side of each constant must lie above the dip and below the peak, showing
    // the constants sit at the curve's extremes.
    const float dip = bouncy.curveValue(kBouncyDipX);
    const float peak = bouncy.curveValue(kBouncyPeakX);
    for (float x : {0.05f, 0.06f, 0.08f, 0.1f}) {
        EXPECT_GT(bouncy.curveValue(x), dip) << x;
    }
    for (float x : {0.9f, 0.92f, 0.94f, 0.95f}) {
        EXPECT_LT(bouncy.curveValue(x), peak) << x;
    }
}

TEST(CurveName, KnownAndUnknownKinds) {
    // Kinds 16 and -1 lie outside the named range and get the fallback name.
    EXPECT_EQ(Animation::curveName(0), "EASE_IN_EASE_OUT");
    EXPECT_EQ(Animation::curveName(1), "EASE_IN");
    EXPECT_EQ(Animation::curveName(6), "BOUNCY");
    EXPECT_EQ(Animation::curveName(13), "VERY_LATE_EASE_IN_EASE_OUT");
    EXPECT_EQ(Animation::curveName(15), "QUADRATIC_EASE_OUT");
    EXPECT_EQ(Animation::curveName(16), "UNKNOWN_CURVE!");
    EXPECT_EQ(Animation::curveName(-1), "UNKNOWN_CURVE!");
}

} // namespace
