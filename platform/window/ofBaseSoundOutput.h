#pragma once

#include <cstdint>

// Supplies sound to a sound output stream. The detailed form forwards to the
// shorter one, which forwards to audioRequested; a supplier overrides
// whichever form it needs. By default nothing is written to the buffer.
class ofBaseSoundOutput {
public:
    virtual ~ofBaseSoundOutput();

    virtual void audioOut(float* output, int bufferSize, int nChannels, int deviceId,
                          uint64_t tickCount);
    virtual void audioOut(float* output, int bufferSize, int nChannels);
    virtual void audioRequested(float* output, int bufferSize, int nChannels);
};
