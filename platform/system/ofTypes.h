#pragma once

#include <cstdint>

// Plain value types shared by every module of the platform.

// RGBA colour, four 8-bit channels; a default one is opaque white.
struct ofColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    ofColor() = default;
    ofColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const ofColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ofColor& o) const { return !(*this == o); }
};

// A point of three single-precision coordinates.
struct ofPoint {
    float x = 0;
    float y = 0;
    float z = 0;

    ofPoint() = default;
    ofPoint(float px, float py, float pz = 0) : x(px), y(py), z(pz) {}

    bool operator==(const ofPoint& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const ofPoint& o) const { return !(*this == o); }
};

// An upright rectangle: top-left corner, width and height.
struct ofRectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    ofRectangle() = default;
    ofRectangle(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}

    bool inside(float px, float py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
};
