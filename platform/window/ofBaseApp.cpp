/*
 * Gives the application base its out-of-line destructor, which does nothing extra.
 */
#include "ofBaseApp.h"

ofBaseApp::~ofBaseApp() = default;
