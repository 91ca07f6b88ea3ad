/*
 * RecordingApp overrides only the innermost sound hooks, audioReceived and audioRequested, and
 * records their arguments. The tests call the detailed audioIn and audioOut through the
 * ofBaseSoundInput and ofBaseSoundOutput references and check that the buffer pointer, size and
 * channel count arrive unchanged; the last two arguments are not checked. Deleting the app through
 * any of the three base types must run its destructor exactly once, counted through a reference to
 * a counter that outlives the app.
 */
#include "ofBaseApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Overrides only the innermost sound operations and counts its destruction.
class RecordingApp : public ofBaseApp {
public:
    explicit RecordingApp(int& destroyedCount) : destroyed(destroyedCount) {}
    ~RecordingApp() override { ++destroyed; }

    void audioReceived(float* input, int bufferSize, int nChannels) override {
        received = input;
        receivedSize = bufferSize;
        receivedChannels = nChannels;
    }
    void audioRequested(float* output, int bufferSize, int nChannels) override {
        requested = output;
        requestedSize = bufferSize;
        requestedChannels = nChannels;
    }

    // Bound to a counter owned by the test, so the count can still be read after the app is gone.
    int& destroyed;
    float* received = nullptr;
    int receivedSize = 0;
    int receivedChannels = 0;
    float* requested = nullptr;
    int requestedSize = 0;
    int requestedChannels = 0;
};

TEST(BaseAppTest, DetailedSoundOperationsReachTheInnermostOne) {
    int destroyed = 0;
    RecordingApp app(destroyed);
    float buffer[8] = {};

    ofBaseSoundInput& input = app;
    input.audioIn(buffer, 4, 2, 7, 123456789ULL);
    EXPECT_EQ(app.received, buffer);
    EXPECT_EQ(app.receivedSize, 4);
    EXPECT_EQ(app.receivedChannels, 2);

    ofBaseSoundOutput& output = app;
    output.audioOut(buffer + 4, 2, 1, 7, 42ULL);
    EXPECT_EQ(app.requested, buffer + 4);
    EXPECT_EQ(app.requestedSize, 2);
    EXPECT_EQ(app.requestedChannels, 1);
}

TEST(BaseAppTest, DestroyingThroughEitherInterfaceRunsTheSameDestructorOnce) {
    int destroyed = 0;
    { std::unique_ptr<ofBaseSoundInput> viaInput(new RecordingApp(destroyed)); }
    // Each scope's unique_ptr deletes the app through a base pointer; the count rises by exactly
    // one each time.
    EXPECT_EQ(destroyed, 1);
    { std::unique_ptr<ofBaseSoundOutput> viaOutput(new RecordingApp(destroyed)); }
    EXPECT_EQ(destroyed, 2);
    { std::unique_ptr<ofBaseApp> viaApp(new RecordingApp(destroyed)); }
    EXPECT_EQ(destroyed, 3);
}

} // namespace
