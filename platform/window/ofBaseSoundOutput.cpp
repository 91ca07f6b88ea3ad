/*
 * Defines the supplier's forwarding chain: the detailed audioOut drops the device and tick count,
 * the short form calls audioRequested, and that leaves the buffer untouched.
 */
#include "ofBaseSoundOutput.h"

ofBaseSoundOutput::~ofBaseSoundOutput() = default;

void ofBaseSoundOutput::audioOut(float* output, int bufferSize, int nChannels, int /*deviceId*/,
                                 uint64_t /*tickCount*/) {
    audioOut(output, bufferSize, nChannels);
}

void ofBaseSoundOutput::audioOut(float* output, int bufferSize, int nChannels) {
    audioRequested(output, bufferSize, nChannels);
}

void ofBaseSoundOutput::audioRequested(float* /*output*/, int /*bufferSize*/, int /*nChannels*/) {}
