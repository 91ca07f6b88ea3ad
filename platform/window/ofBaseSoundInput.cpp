/*
 * Defines the receiver's forwarding chain: each audioIn form calls the next shorter one through a
 * virtual call, ending at audioReceived, which ignores the data.
 */
#include "ofBaseSoundInput.h"

ofBaseSoundInput::~ofBaseSoundInput() = default;

void ofBaseSoundInput::audioIn(float* input, int bufferSize, int nChannels, int /*deviceId*/,
                               uint64_t /*tickCount*/) {
    audioIn(input, bufferSize, nChannels);
}

void ofBaseSoundInput::audioIn(float* input, int bufferSize, int nChannels) {
    audioReceived(input, bufferSize, nChannels);
}

void ofBaseSoundInput::audioReceived(float* /*input*/, int /*bufferSize*/, int /*nChannels*/) {}
