/*
 * Checks ofPolyline::simplify and ofPolyline::inside against tables of small outlines whose
 * expected results are worked out by hand. Each simplify case runs on a fresh polyline, once open
 * and once closed, and must give the same exact vertices both times without changing the closed
 * flag. Each inside case goes through both the member and the static overload, for an open and a
 * closed rectangle. The cases pin down edge rules: strict tolerance, vertex reduction before
 * Douglas-Peucker, half-open containment, and float precision next to slanted edges.
 */
#include "ofPolyline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<ofPoint>;

// Builds "(x,y,z) " for each point so a failing comparison prints the vertices it got;
// std::to_string prints six decimals, so small offsets such as 0.001 stay visible.
std::string describe(const Points& points) {
    std::string text;
    for (const ofPoint& p : points) {
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                ") ";
    }
    return text;
}

// One simplify table row: the name labels failure messages, tolerance goes straight to simplify,
// and expected is compared exactly, order included, with the resulting vertices.
struct SimplifyCase {
    const char* name;
    Points input;
    float tolerance;
    Points expected;
};

TEST(PolylineSimplify, Table) {
    // Worked examples: (5,2) lies exactly 2 from the chord (0,0)-(10,0), so with tolerance 2 it
    // goes, because a point stays only when its distance is strictly greater; (-3,0.5) projects
    // before (0,0), so its distance is sqrt(9.25), about 3.04, not 0.5, and it stays; (1,1) and
    // (2,1) are both 1 from the chord (0,0)-(3,0), and only the first is kept.
    const std::vector<SimplifyCase> cases = {
        {"nothing to do for fewer than three points", {}, 5, {}},
        {"single point", {{1, 1}}, 5, {{1, 1}}},
        {"two close points both stay", {{0, 0}, {0.5f, 0}}, 5, {{0, 0}, {0.5f, 0}}},
        {"tolerance 0 drops exactly collinear midpoints and repeats only",
         {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}},
         0,
         {{0, 0}, {2, 0}, {2, 2}, {4, 4}, {5, 4}}},
        {"tolerance 0 keeps a point a hair off the line",
         {{0, 0}, {1, 0.001f}, {2, 0}},
         0,
         {{0, 0}, {1, 0.001f}, {2, 0}}},
        {"a dropped last point is appended after all",
         {{0, 0}, {10, 0}, {10, 10}, {10.3f, 10}, {10.6f, 10}},
         1,
         {{0, 0}, {10, 0}, {10.6f, 10}}},
        // (10, 1.8) is closer than 1 to (10, 0.9), so vertex reduction drops
        // it although it is the point farthest from the chord.
        {"vertex reduction runs before Douglas-Peucker",
         {{0, 0}, {10, 0.9f}, {10, 1.8f}, {20, 0}},
         1,
         {{0, 0}, {20, 0}}},
        // (1.2, 0) lies 0.78 from the dropped (0.6, 0.5) but 1.2 from (0, 0).
        {"vertex reduction measures from the last point that stayed",
         {{0, 0}, {0.6f, 0.5f}, {1.2f, 0}, {1.2f, 5}, {6, 5}},
         1,
         {{0, 0}, {1.2f, 0}, {1.2f, 5}, {6, 5}}},
        {"of equally far points the first stays",
         {{0, 0}, {1, 1}, {2, 1}, {3, 0}},
         0.5f,
         {{0, 0}, {1, 1}, {3, 0}}},
        {"distance to the nearer end when the foot falls outside",
         {{0, 0}, {-3, 0.5f}, {10, 0}},
         1,
         {{0, 0}, {-3, 0.5f}, {10, 0}}},
        {"distance exactly at the tolerance does not keep a point",
         {{0, 0}, {5, 2}, {10, 0}},
         2,
         {{0, 0}, {10, 0}}},
        {"the closing edge plays no part: last point on it stays",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}},
         0,
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}},
        {"the closing edge plays no part: first point on it stays",
         {{0, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
         0,
         {{0, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"z counts in the distance",
         {{0, 0, 0}, {5, 0, 2}, {10, 0, 0}},
         1,
         {{0, 0, 0}, {5, 0, 2}, {10, 0, 0}}},
    };
    // Every case must give the same vertices whether the line is open or closed, so simplify never
    // looks at the closing edge.
    for (const SimplifyCase& c : cases) {
        for (const bool closed : {false, true}) {
            // A new polyline for each run, so one run's simplified vertices never feed the next.
            ofPolyline line(c.input);
            line.setClosed(closed);
            line.simplify(c.tolerance);
            EXPECT_EQ(line.getVertices(), c.expected)
                << c.name << (closed ? " (closed)" : " (open)") << "\n  got "
                << describe(line.getVertices());
            // Simplifying must leave the closed flag as it was set.
            EXPECT_EQ(line.isClosed(), closed) << c.name;
        }
    }
}

// The y values ((i*7)%5)*0.3 cycle through 0 to 1.2, always within tolerance 2 of the chord
// between the ends, and the 0.25 x steps are below it too; so 2001 points must shrink to exactly
// the two original ends.
TEST(PolylineSimplify, LongRippleWithinToleranceShrinksToItsEnds) {
    ofPolyline line;
    for (int i = 0; i <= 2000; ++i) {
        line.addVertex(static_cast<float>(i) * 0.25f, static_cast<float>((i * 7) % 5) * 0.3f);
    }
    const ofPoint first = line.getVertices().front();
    const ofPoint last = line.getVertices().back();
    line.simplify(2);
    // ASSERT so that front() and back() below are only compared when exactly two vertices remain.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line.getVertices().front(), first);
    EXPECT_EQ(line.getVertices().back(), last);
}

// One containment probe: point (x, y), the expected answer, and a label for the failure message.
struct InsideCase {
    float x;
    float y;
    bool inside;
    const char* why;
};

// Upright rectangle (10, 20) - (30, 50).
const Points kRectangle = {{10, 20}, {30, 20}, {30, 50}, {10, 50}};

// The rectangle counts as inside on its right and bottom edges and outside on its left and top
// ones: x in (10, 30], y in (20, 50]. So of the four corners only (30, 50) is inside.
TEST(PolylineInside, RectangleContainsHalfOpenRange) {
    const std::vector<InsideCase> cases = {
        {20, 30, true, "interior"},
        {10, 30, false, "left edge"},
        {30, 30, true, "right edge"},
        {20, 20, false, "top edge"},
        {20, 50, true, "bottom edge"},
        {10, 20, false, "top-left corner"},
        {30, 20, false, "top-right corner"},
        {10, 50, false, "bottom-left corner"},
        {30, 50, true, "bottom-right corner"},
        {9.99f, 30, false, "just left"},
        {10.01f, 30, true, "just right of the left edge"},
        {30.01f, 30, false, "just right"},
        {20, 50.01f, false, "just below"},
        {20, 10, false, "above"},
        {-100, 30, false, "far left, both edges ahead"},
    };
    // Open and closed must answer alike, so inside always treats the outline as closed.
    for (const bool closed : {false, true}) {
        ofPolyline rectangle(kRectangle);
        rectangle.setClosed(closed);
        for (const InsideCase& c : cases) {
            EXPECT_EQ(rectangle.inside(c.x, c.y), c.inside)
                << c.why << " (" << c.x << ", " << c.y << ")" << (closed ? " closed" : " open");
            // The static overload must agree with the member call on every probe.
            EXPECT_EQ(ofPolyline::inside(c.x, c.y, rectangle), c.inside) << c.why;
        }
    }
}

TEST(PolylineInside, SlantedEdgesVerticesAndDegenerateOutlines) {
    // Triangle with a horizontal top edge and two slanted edges.
    const ofPolyline triangle({{0, 0}, {20, 40}, {40, 0}});
    // The same half-open rule on slanted edges: a point on the left edge is out, one on the right
    // edge is in.
    EXPECT_FALSE(triangle.inside(10, 20)) << "on the left slanted edge";
    EXPECT_TRUE(triangle.inside(30, 20)) << "on the right slanted edge";
    EXPECT_FALSE(triangle.inside(20, 40)) << "the apex: both edges meeting there count";
    EXPECT_FALSE(triangle.inside(20, 0)) << "on the horizontal edge";
    EXPECT_TRUE(triangle.inside(20, 0.001f));

    // The ray through a side vertex of a diamond counts it once.
    const ofPolyline diamond({{0, 10}, {10, 0}, {20, 10}, {10, 20}});
    EXPECT_TRUE(diamond.inside(5, 10));
    EXPECT_FALSE(diamond.inside(-5, 10));
    EXPECT_FALSE(diamond.inside(25, 10));

    // Outlines with no area, such as no points, one point, or an edge that runs back over itself,
    // contain nothing, not even their own points.
    EXPECT_FALSE(ofPolyline().inside(0, 0));
    EXPECT_FALSE(ofPolyline({{5, 5}}).inside(5, 5));
    EXPECT_FALSE(ofPolyline({{0, 0}, {0, 10}}).inside(0, 5)) << "an edge and its way back";
}

TEST(PolylineInside, EvenOddForSelfOverlap) {
    // A contour that runs twice around the square (0,0)-(10,10): winding 2,
    // crossing count even.
    const ofPolyline twice(
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(twice.inside(5, 5));
}

TEST(PolylineInside, LargeCoordinatesNextToASlantedEdge) {
    // The point lies a fraction of a float step right of the left edge; a
    // single-precision evaluation of the edge's x rounds onto it and would
    // count the edge.
    const ofPolyline triangle({{2109, 1647}, {912, 2859}, {3000, 2859}});
    EXPECT_TRUE(triangle.inside(1448.27979f, 2316));
}

} // namespace
