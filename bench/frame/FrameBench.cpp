// What one frame of the real game costs: the game object's update and draw
// on the frames of a camera recording, in a 1024x768 window (run it on a
// virtual display). Prints main-thread CPU and whole-process CPU per frame;
// the process figure includes the software rasteriser's threads, whose work
// for a frame is finished before it is read.
//
//   gk_bench_frame [recording folder] [frames]
//
// Runs in the build's game folder (its data folder); the fakenect recording
// is read directly and its raw 11-bit depths are delivered, in the order it
// plays them, through the camera kit's fake device, as the camera delivers
// them. A run in which the game finds no silhouette in any frame measures an
// empty screen and fails.
#include "RecordedFrames.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofRedraw.h"
#include "ofxKinect.h"
#include "ofxKinectFakeBackend.h"
#include "testApp.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

double cpuMillis(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void report(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    const auto at = [&](double q) {
        return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))];
    };
    std::printf("%-28s mean %6.2f ms  p50 %6.2f ms  p99 %6.2f ms\n", what, sum / values.size(),
                at(0.5), at(0.99));
}

} // namespace

int main(int argc, char** argv) {
    const std::string recording = argc > 1 ? argv[1] : GK_BENCH_RECORDING;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
    // Read before entering the game folder, so a relative path means what
    // it says.
    std::string error;
    const RecordedPlayback frames = readRecordedPlayback(recording, error);
    if (frames.empty()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    if (chdir(GK_BENCH_GAME_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", GK_BENCH_GAME_DIR);
        return 1;
    }

    static ofAppGlutWindow window;
    ofSetupOpenGL(&window, 1024, 768, OF_WINDOW);
    glutDisplayFunc([] {});
    for (int i = 0; i < 5; ++i) {
        glutMainLoopEvent();
    }
    auto camera = std::make_shared<ofxKinectFakeBackend>(1);
    ofxKinect::setBackend(camera);
    std::srand(1);
    auto app = std::make_unique<testApp>();
    app->onSetup();

    std::vector<double> mainThread;
    std::vector<double> process;
    int framesWithBlobs = 0;
    for (int i = 0; i < count; ++i) {
        const double thread0 = cpuMillis(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = cpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        camera->pushRawDepthFrame(frames.frame(static_cast<size_t>(i) % frames.size()));
        app->onUpdate();
        framesWithBlobs += app->blobFinder.nBlobs > 0 ? 1 : 0;
        // The platform's redraw: viewport, clear (as the game's set-up left
        // it), screen set-up, draw, swap.
        ofPrepareRedraw(ofGetWidth(), ofGetHeight());
        app->onDraw();
        glutSwapBuffers();
        glFinish();
        mainThread.push_back(cpuMillis(CLOCK_THREAD_CPUTIME_ID) - thread0);
        process.push_back(cpuMillis(CLOCK_PROCESS_CPUTIME_ID) - process0);
        glutMainLoopEvent();
    }
    if (framesWithBlobs == 0) {
        std::fprintf(stderr,
                     "error: the game found no silhouette in any of %d frames of %s; the "
                     "figures would be those of an empty screen\n",
                     count, recording.c_str());
        app->onExit();
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::printf("%d frames of %s (%d with silhouettes), window %dx%d\n", count, recording.c_str(),
                framesWithBlobs, ofGetWidth(), ofGetHeight());
    report("main thread CPU per frame", mainThread);
    report("whole process CPU per frame", process);
    app->onExit();
    std::fflush(stdout);
    std::_Exit(0);
}
