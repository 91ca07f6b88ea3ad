// What one frame of the real game costs: the game object's update and draw
// on the frames of a camera recording, in a 1024x768 window (run it on a
// virtual display). Prints main-thread CPU and whole-process CPU per frame;
// the process figure includes the software rasteriser's threads, whose work
// for a frame is finished before it is read.
//
//   gk_bench_frame [recording folder] [frames]
//
// Runs in the build's game folder (its data folder); the fakenect recording
// is read directly and delivered through the camera kit's fake device.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofRedraw.h"
#include "ofxKinect.h"
#include "ofxKinectDepth.h"
#include "ofxKinectFakeBackend.h"
#include "testApp.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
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

// A fakenect depth file: "P5 640 480 65535", then big-endian raw values.
bool readDepth(const std::string& path, std::vector<uint16_t>& mm) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();
    if (!in || magic != "P5" || width != 640 || height != 480) {
        return false;
    }
    std::vector<unsigned char> bytes(640 * 480 * 2);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        return false;
    }
    mm.resize(640 * 480);
    for (size_t i = 0; i < mm.size(); ++i) {
        const auto raw = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        mm[i] = ofxKinectRawToMillimetres(raw);
    }
    return true;
}

std::vector<std::vector<uint16_t>> readRecording(const std::string& folder, int count) {
    std::vector<std::vector<uint16_t>> frames;
    std::ifstream index(folder + "/INDEX.txt");
    std::string name;
    while (static_cast<int>(frames.size()) < count && std::getline(index, name)) {
        std::vector<uint16_t> mm;
        if (name.rfind("d-", 0) == 0 && readDepth(folder + "/" + name, mm)) {
            frames.push_back(std::move(mm));
        }
    }
    return frames;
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
    if (chdir(GK_BENCH_GAME_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", GK_BENCH_GAME_DIR);
        return 1;
    }
    const std::vector<std::vector<uint16_t>> frames = readRecording(recording, count);
    if (frames.empty()) {
        std::fprintf(stderr, "no depth frames in %s\n", recording.c_str());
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
    for (int i = 0; i < count; ++i) {
        const double thread0 = cpuMillis(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = cpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        camera->pushDepthFrame(frames[static_cast<size_t>(i) % frames.size()].data());
        app->onUpdate();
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
    std::printf("%d frames of %s, window %dx%d\n", count, recording.c_str(), ofGetWidth(),
                ofGetHeight());
    report("main thread CPU per frame", mainThread);
    report("whole process CPU per frame", process);
    app->onExit();
    std::fflush(stdout);
    std::_Exit(0);
}
