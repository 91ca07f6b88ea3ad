#pragma once

// The image kit: grey and colour images over OpenCV and the contour finder.
#include "ofxCvBlob.h"
#include "ofxCvColorImage.h"
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"
