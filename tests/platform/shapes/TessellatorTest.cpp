/*
 * Tests ofTessellator::tessellateToMesh, which turns a polyline into a triangle list in an ofMesh.
 * The pure tests check triangle counts, total area through triangleArea, where vertices come from,
 * the three winding modes, and degenerate or non-finite input, capturing standard error to see
 * whether a failure was logged. The GlTest cases then draw the meshes in a test window and read
 * pixels back, to check the fill, the matrix, translucency and the current colour. Each call
 * replaces the mesh's earlier vertices, on success or failure, so one mesh can be reused between
 * calls.
 */
#include "GlTestWindow.h"
#include "ofGraphics.h"
#include "ofMesh.h"
#include "ofPolyline.h"
#include "ofTessellator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using gktest::GlTest;
using gktest::readPixel;

// A U opening upward: arms x 100-160 and 240-300, notch x 160-240 down to
// y 300, base y 300-400.
const std::vector<ofPoint> kU = {{100, 100}, {160, 100}, {160, 300}, {240, 300},
                                 {240, 100}, {300, 100}, {300, 400}, {100, 400}};

// Five points on a circle joined every second one: a pentagram whose inner
// pentagon is wound twice.
std::vector<ofPoint> pentagram(float cx, float cy, float r) {
    // Angles step by 4π/5 (144°) from -π/2, so point i is pentagon corner 2i mod 5 and the outline
    // visits every second corner. Point 0 is at (cx, cy - r), which in pixel rows is the top
    // point.
    std::vector<ofPoint> points;
    for (int i = 0; i < 5; ++i) {
        const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
        points.emplace_back(cx + r * static_cast<float>(std::cos(angle)),
                            cy + r * static_cast<float>(std::sin(angle)));
    }
    return points;
}

// Treats each three vertices as one triangle and adds half the absolute cross product of two
// edges, so the winding direction does not matter and one or two trailing vertices are ignored.
// Working in double keeps exact sums, so EXPECT_DOUBLE_EQ can compare them.
double triangleArea(const std::vector<ofPoint>& v) {
    double area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        area += std::fabs((static_cast<double>(v[i + 1].x) - v[i].x) * (v[i + 2].y - v[i].y) -
                          (static_cast<double>(v[i + 2].x) - v[i].x) * (v[i + 1].y - v[i].y)) /
                2;
    }
    return area;
}

// Runs a tessellation and returns what it wrote to standard error.
std::string tessellateCapturingErrors(const ofPolyline& outline, ofPolyWindingMode mode,
                                      ofMesh& mesh) {
    // Standard error is captured only around the tessellation, so the returned text is exactly
    // what that call logged.
    testing::internal::CaptureStderr();
    ofTessellator().tessellateToMesh(outline, mode, mesh);
    return testing::internal::GetCapturedStderr();
}

TEST(Tessellator, ConcaveOutlineBecomesTrianglesCoveringItsArea) {
    ofMesh mesh;
    mesh.addVertex({1, 2, 3}); // left over from earlier use: must go
    ofPolyline outline(kU);
    const std::string errors = tessellateCapturingErrors(outline, OF_POLY_WINDING_NONZERO, mesh);
    EXPECT_EQ(errors, "");
    ASSERT_EQ(mesh.getNumVertices() % 3, 0u);
    // A simple polygon with n corners splits into n - 2 triangles: 8 corners make 6 triangles, or
    // 18 vertices.
    EXPECT_EQ(mesh.getNumVertices(), 6u * 3u) << "eight corners make six triangles";
    // The 200 x 300 bounding box minus the 80 x 200 notch: 60000 - 16000 = 44000.
    EXPECT_DOUBLE_EQ(triangleArea(mesh.getVertices()), 200.0 * 300.0 - 80.0 * 200.0);
    for (const ofPoint& v : mesh.getVertices()) {
        // Every output vertex must be one of the eight corners, so a simple outline gains no new
        // points.
        EXPECT_NE(std::find(kU.begin(), kU.end(), v), kU.end()) << "no invented vertex";
    }
}

TEST(Tessellator, ThreeCoordinatesPassThroughAndIs2DFlattens) {
    // The z values are 5 along y = 0 and 7 along y = 10, so each vertex's z shows whether it came
    // through unchanged.
    const ofPolyline tilted({{0, 0, 5}, {10, 0, 5}, {10, 10, 7}, {0, 10, 7}});
    ofMesh mesh;
    ofTessellator tessellator;
    tessellator.tessellateToMesh(tilted, OF_POLY_WINDING_NONZERO, mesh);
    ASSERT_EQ(mesh.getNumVertices(), 6u);
    for (const ofPoint& v : mesh.getVertices()) {
        EXPECT_EQ(v.z, v.y == 0 ? 5.0f : 7.0f);
    }
    // With the fourth argument true every z becomes 0; the count stays at 6, so the earlier
    // triangles were replaced, not added to.
    tessellator.tessellateToMesh(tilted, OF_POLY_WINDING_NONZERO, mesh, true);
    ASSERT_EQ(mesh.getNumVertices(), 6u);
    for (const ofPoint& v : mesh.getVertices()) {
        EXPECT_EQ(v.z, 0.0f);
    }
}

// The star's points have winding 1 and its inner pentagon has winding 2. NONZERO fills both, ODD
// fills only the points, ABS_GEQ_TWO fills only the centre, so the first area must equal the sum
// of the other two, to a relative 1e-6.
TEST(Tessellator, WindingModeDecidesTheTwiceWoundCentre) {
    const ofPolyline star(pentagram(0, 0, 100));
    ofMesh nonzero;
    ofMesh odd;
    ofTessellator().tessellateToMesh(star, OF_POLY_WINDING_NONZERO, nonzero);
    ofTessellator().tessellateToMesh(star, OF_POLY_WINDING_ODD, odd);
    ofMesh twice;
    ofTessellator().tessellateToMesh(star, OF_POLY_WINDING_ABS_GEQ_TWO, twice);
    const double all = triangleArea(nonzero.getVertices());
    const double points = triangleArea(odd.getVertices());
    const double centre = triangleArea(twice.getVertices());
    EXPECT_GT(centre, 0);
    EXPECT_NEAR(all, points + centre, 1e-6 * all);
}

TEST(Tessellator, DegenerateOutlinesGiveAnEmptyMeshWithoutError) {
    // Each outline encloses no area: none, one or two points, three collinear points, and one
    // point repeated three times.
    const std::vector<std::vector<ofPoint>> inputs = {
        {}, {{5, 5}}, {{0, 0}, {10, 10}}, {{0, 0}, {10, 0}, {20, 0}}, {{3, 3}, {3, 3}, {3, 3}}};
    for (const auto& points : inputs) {
        ofMesh mesh;
        const std::string errors =
            tessellateCapturingErrors(ofPolyline(points), OF_POLY_WINDING_NONZERO, mesh);
        EXPECT_EQ(errors, "") << points.size() << " points";
        EXPECT_EQ(mesh.getNumVertices(), 0u) << points.size() << " points";
    }
}

TEST(Tessellator, SelfIntersectingOutlineGetsCrossingVertex) {
    // A bow tie: its edges cross at (5, 5), which is not one of its points.
    const ofPolyline bowTie({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
    ofMesh mesh;
    EXPECT_EQ(tessellateCapturingErrors(bowTie, OF_POLY_WINDING_NONZERO, mesh), "");
    ASSERT_EQ(mesh.getNumVertices(), 6u);
    EXPECT_DOUBLE_EQ(triangleArea(mesh.getVertices()), 50.0);
    EXPECT_NE(std::find(mesh.getVertices().begin(), mesh.getVertices().end(), ofPoint(5, 5)),
              mesh.getVertices().end());
}

TEST(Tessellator, FailureIsLoggedAndLeavesTheMeshEmpty) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // GLU itself rejects the infinite coordinate; NaN never reaches it.
    const std::vector<std::vector<ofPoint>> inputs = {
        {{0, 0}, {inf, 0}, {10, 10}, {0, 10}},     {{0, 0}, {10, 0}, {10, -inf}, {0, 10}},
        {{0, 0}, {10, 0}, {10, 10}, {0, 10, inf}}, {{0, 0}, {nan, 0}, {10, 10}, {0, 10}},
        {{nan, nan}, {nan, nan}, {nan, nan}},
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        ofMesh mesh;
        // The mesh starts with a triangle, so the empty result shows that failure clears what was
        // already there.
        mesh.addVertex({1, 1});
        mesh.addVertex({2, 1});
        mesh.addVertex({1, 2});
        const std::string errors =
            tessellateCapturingErrors(ofPolyline(inputs[i]), OF_POLY_WINDING_NONZERO, mesh);
        // Each failing input must log exactly this one line.
        EXPECT_EQ(errors, "ofTessellator: tessellation failed\n") << "input " << i;
        EXPECT_EQ(mesh.getNumVertices(), 0u) << "input " << i;
    }
}

TEST_F(GlTest, TessellatedUIsFilledOutsideItsNotch) {
    ofPolyline outline(kU);
    // Closed here, while the pure test above fills the same outline left open.
    outline.close();
    ofMesh mesh;
    ofTessellator().tessellateToMesh(outline, OF_POLY_WINDING_NONZERO, mesh);
    ofSetColor(56, 132, 244);
    mesh.draw();
    // The frame is also saved as a PNG so a failure can be looked at.
    gktest::saveFramePng("shapes_u.png");

    const ofColor blue(56, 132, 244, 255);
    EXPECT_EQ(readPixel(130, 200), blue) << "left arm";
    EXPECT_EQ(readPixel(270, 200), blue) << "right arm";
    EXPECT_EQ(readPixel(200, 350), blue) << "base";
    EXPECT_EQ(readPixel(101, 101), blue) << "top-left corner";
    EXPECT_EQ(readPixel(298, 398), blue) << "bottom-right corner";
    // A blue channel of 0 means the pixel was not painted; (161, 299) lies just inside the notch,
    // next to its corner.
    EXPECT_EQ(readPixel(200, 200).b, 0) << "inside the notch";
    EXPECT_EQ(readPixel(161, 299).b, 0) << "notch corner";
    EXPECT_EQ(readPixel(50, 200).b, 0) << "outside";
    EXPECT_EQ(readPixel(200, 401).b, 0) << "below";
    // Drawing the mesh must leave the current colour as it was set.
    EXPECT_EQ(ofGetColor(), blue) << "drawing keeps the current colour";
}

TEST_F(GlTest, MeshFollowsTheMatrixAndTranslucentColour) {
    // The game draws camera-pixel meshes scaled by 1.6, translucent.
    const ofPolyline square({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    ofMesh mesh;
    ofTessellator().tessellateToMesh(square, OF_POLY_WINDING_NONZERO, mesh);
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, 128);
    // Scaling by 1.6 maps the square 100-200 to pixels 160-320, so 161 and 318 lie inside and 158
    // and 322 outside.
    ofPushMatrix();
    ofScale(1.6f, 1.6f, 1);
    mesh.draw();
    ofPopMatrix();
    ofDisableAlphaBlending();
    // White at alpha 128 over an unpainted pixel gives a red of about 128; the tolerance of 2
    // allows for blending rounding.
    EXPECT_NEAR(readPixel(161, 161).r, 128, 2);
    EXPECT_NEAR(readPixel(318, 318).r, 128, 2);
    EXPECT_EQ(readPixel(158, 200).r, 0);
    EXPECT_EQ(readPixel(322, 200).r, 0);
}

TEST_F(GlTest, PentagramCentreFilledOnlyUnderNonZero) {
    // Radius 150 about (300, 300) puts the top point at (300, 150); (300, 170) lies inside that
    // point.
    const ofPolyline star(pentagram(300, 300, 150));
    ofMesh mesh;
    ofSetColor(255, 0, 0);
    ofTessellator().tessellateToMesh(star, OF_POLY_WINDING_NONZERO, mesh);
    mesh.draw();
    EXPECT_EQ(readPixel(300, 300).r, 255);
    EXPECT_EQ(readPixel(300, 170).r, 255) << "top point";

    // A new frame, so nothing drawn by the NONZERO mesh remains when the ODD result is read.
    gktest::beginGlFrame();
    ofSetColor(255, 0, 0);
    // The same mesh is reused; the call replaces its NONZERO triangles.
    ofTessellator().tessellateToMesh(star, OF_POLY_WINDING_ODD, mesh);
    mesh.draw();
    EXPECT_EQ(readPixel(300, 300).r, 0);
    EXPECT_EQ(readPixel(300, 170).r, 255);
}

// Traced outlines of ragged edges run out along a line and back over
// themselves and repeat points; such parts enclose nothing, so the filled
// area and the drawn pixels are those of the outline without them.
TEST_F(GlTest, SpikesAndRepeatedPointsChangeNothingDrawn) {
    // The plain square, whose frame every variant must reproduce byte for byte.
    const std::vector<ofPoint> square = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    const std::vector<std::vector<ofPoint>> variants = {
        // out and fully back, on the top edge
        {{100, 100}, {140, 100}, {140, 70}, {140, 100}, {200, 100}, {200, 200}, {100, 200}},
        // out, part of the way back, then the rest of the way
        {{100, 100},
         {200, 100},
         {200, 150},
         {230, 150},
         {210, 150},
         {200, 150},
         {200, 200},
         {100, 200}},
        // into the inside and back
        {{100, 100}, {200, 100}, {200, 200}, {150, 200}, {150, 140}, {150, 200}, {100, 200}},
        // the outline starts at a spike's tip, across the closing edge
        {{100, 60}, {100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}},
        // back and forth along an edge, and repeated points
        {{100, 100},
         {100, 100},
         {180, 100},
         {120, 100},
         {200, 100},
         {200, 200},
         {200, 200},
         {100, 200}},
    };
    // Starts a new frame, tessellates, and draws translucent and scaled by 1.6, then returns the
    // whole frame. Because alpha is below 255, any area covered twice would blend darker, and any
    // missing area would be left unpainted, so an equal frame means the same single coverage.
    auto draw = [](const std::vector<ofPoint>& points, ofMesh& mesh) {
        gktest::beginGlFrame();
        ofTessellator().tessellateToMesh(ofPolyline(points), OF_POLY_WINDING_NONZERO, mesh);
        ofEnableAlphaBlending();
        ofSetColor(56, 132, 244, 190);
        ofPushMatrix();
        ofScale(1.6f, 1.6f, 1);
        mesh.draw();
        ofPopMatrix();
        ofDisableAlphaBlending();
        return gktest::readFrame();
    };
    ofMesh plainMesh;
    const std::vector<unsigned char> plain = draw(square, plainMesh);
    // ASSERT, so no variant is compared against a wrong baseline.
    ASSERT_DOUBLE_EQ(triangleArea(plainMesh.getVertices()), 100.0 * 100.0);
    for (size_t i = 0; i < variants.size(); ++i) {
        ofMesh mesh;
        EXPECT_TRUE(draw(variants[i], mesh) == plain) << "variant " << i;
        EXPECT_DOUBLE_EQ(triangleArea(mesh.getVertices()), 100.0 * 100.0) << "variant " << i;
    }
}

TEST_F(GlTest, PolylineDrawsItsClosingEdgeOnlyWhenClosed) {
    // Lines through pixel centres, so each lights exactly its own pixels.
    ofPolyline outline({{100.5f, 100.5f}, {300.5f, 100.5f}, {300.5f, 300.5f}, {100.5f, 300.5f}});
    ofSetColor(0, 255, 0);
    // Drawn while still open: only three edges.
    outline.draw();
    EXPECT_EQ(readPixel(200, 100).g, 255) << "first edge";
    EXPECT_EQ(readPixel(300, 200).g, 255) << "second edge";
    EXPECT_EQ(readPixel(100, 200).g, 0) << "no closing edge while open";
    EXPECT_EQ(readPixel(200, 200).g, 0) << "not filled";

    // After close() the same outline also draws its closing edge from (100.5, 300.5) back to the
    // start.
    outline.close();
    outline.draw();
    EXPECT_EQ(readPixel(100, 200).g, 255) << "closing edge";
}

} // namespace
