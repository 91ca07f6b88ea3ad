#pragma once

#include <cstdint>

// Receives recorded sound from a sound input stream. The detailed form
// forwards to the shorter one, which forwards to audioReceived; a receiver
// overrides whichever form it needs.
class ofBaseSoundInput {
public:
    virtual ~ofBaseSoundInput();

    virtual void audioIn(float* input, int bufferSize, int nChannels, int deviceId,
                         uint64_t tickCount);
    virtual void audioIn(float* input, int bufferSize, int nChannels);
    virtual void audioReceived(float* input, int bufferSize, int nChannels);
};
