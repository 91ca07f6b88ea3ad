#pragma once

#include <cstdint>

// Depth conversions of the camera kit.
//
// Grey levels: depths in whole millimetres become 8-bit grey through a
// table of 10000 entries with the kit's fixed clipping planes (near 500 mm,
// far 4000 mm, near drawn white): 0 -> 0 (no reading), 1..500 -> 255,
// 501..3999 -> 255 - 255 * (d - 500) / 3500 truncated, 4000 and more -> 0.
//
// Raw depths: cameras and simulators that offer only the 11-bit raw
// disparity are converted to millimetres with the usual metric fit
// mm = 1000 / (raw * -0.0030711016 + 3.3309495161); raw 2047 means no
// reading, and values the fit puts at or beyond 10000 mm count as none too.

constexpr int OFX_KINECT_DEPTH_TABLE_SIZE = 10000;
constexpr uint16_t OFX_KINECT_RAW_NO_READING = 2047;

uint8_t ofxKinectGreyForMillimetres(uint16_t millimetres);

// Converts `count` depths through the grey table.
void ofxKinectMillimetresToGrey(const uint16_t* millimetres, uint8_t* grey, int count);

uint16_t ofxKinectRawToMillimetres(uint16_t raw);

// Converts `count` raw depths to millimetres, as ofxKinectRawToMillimetres.
void ofxKinectRawToMillimetres(const uint16_t* raw, uint16_t* millimetres, int count);

// Converts `count` raw depths straight to grey through one table of the 2048
// raw values, without going through millimetres.
void ofxKinectRawToGrey(const uint16_t* raw, uint8_t* grey, int count);

// The raw value whose conversion comes nearest to `millimetres` (0 gives the
// no-reading value); used to write recordings for the simulator.
uint16_t ofxKinectMillimetresToRaw(uint16_t millimetres);
