#pragma once

#include <string>

// The easing curves that shape a run: each maps a run's progress x (0 at the
// start, 1 at the end) to how far the animated value has got from its start
// toward its target.
enum CurveKind {
    EASE_IN_EASE_OUT = 0,
    EASE_IN = 1,
    EASE_OUT = 2,
    LINEAR = 3,
    LATE_LINEAR = 4,
    VERY_LATE_LINEAR = 5,
    BOUNCY = 6,
    TANH = 7,
    SINH = 8,
    EARLY_SQUARE = 9,
    SQUARE = 10,
    LATE_SQUARE = 11,
    LATE_EASE_IN_EASE_OUT = 12,
    VERY_LATE_EASE_IN_EASE_OUT = 13,
    QUADRATIC_EASE_IN = 14,
    QUADRATIC_EASE_OUT = 15
};

// Value of curve `kind` at x. x is not clamped; a kind outside 0 to 15 gives
// x itself.
float evaluateCurve(int kind, float x);

// Name of curve `kind`, or "UNKNOWN_CURVE!" for a kind outside 0 to 15.
std::string curveKindName(int kind);
