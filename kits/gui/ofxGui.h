#pragma once

// The settings panel kit in one include.
#include "ofxPanel.h"
#include "ofxParameter.h"
#include "ofxSlider.h"
#include "ofxToggle.h"
#include "ofxXmlSettings.h"
