// A small application run by the real run function, for the end-to-end
// tests of the window and main loop. It writes one line per hook and per
// listener call to a log file, flushed at once so that the file is complete
// whichever way the process ends.
//
//   gk_window_test_app <log file> <scenario> [screen mode]
//
// Scenarios:
//   order  paces at 20 frames per second and ends itself with ofExit after
//          12 draws;
//   input  runs until a key or the window ends it; "f" asks for full screen,
//          "w" for window mode, "h" hangs in the key hook for good.
// The window opens at 1024x768 in the given screen mode (default 0, window).

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofSoundPlayer.h"
#include "ofUtils.h"

#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

FILE* logFile = nullptr;

void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

void logLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(logFile, format, args);
    va_end(args);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

// A short silent mono WAV, enough for the sound system to start.
bool writeSilentWav(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const uint32_t samples = 441;
    const uint32_t dataBytes = samples * 2;
    auto put32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto put16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    put32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(16);
    put16(1);         // PCM
    put16(1);         // mono
    put32(44100);     // sample rate
    put32(44100 * 2); // byte rate
    put16(2);         // block align
    put16(16);        // bits per sample
    std::fwrite("data", 1, 4, f);
    put32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        put16(0);
    }
    return std::fclose(f) == 0;
}

class LoggingApp : public ofBaseApp {
public:
    LoggingApp(std::string scenarioName, std::string soundPath)
        : scenario(std::move(scenarioName)), soundFile(std::move(soundPath)) {}

    ~LoggingApp() override { logLine("destroyed sound=%d", ofSoundSystemIsStarted() ? 1 : 0); }

    void onSetup() override {
        logLine("setup");
        ofSetLogLevel(OF_LOG_VERBOSE);
        ofSetFrameRate(scenario == "order" ? 20 : 30);
        ofSetVerticalSync(true);
        ofBackground(20, 40, 60);
        sound.loadSound(soundFile);

        auto& events = ofEvents();
        ofAddListener(events.setup, this, &LoggingApp::setupListener);
        ofAddListener(events.update, this, &LoggingApp::updateListener);
        ofAddListener(events.draw, this, &LoggingApp::drawListener);
        ofAddListener(events.exit, this, &LoggingApp::exitListener);
        ofAddListener(events.keyPressed, this, &LoggingApp::keyListener);
        ofAddListener(events.mouseMoved, this, &LoggingApp::mouseMovedListener);
        ofAddListener(events.mouseDragged, this, &LoggingApp::mouseDraggedListener);
        ofAddListener(events.mousePressed, this, &LoggingApp::mousePressedListener);
        ofAddListener(events.mouseReleased, this, &LoggingApp::mouseReleasedListener);
        ofAddListener(events.windowResized, this, &LoggingApp::resizedListener);
    }

    void onUpdate() override { logLine("update"); }

    void onDraw() override {
        ++draws;
        logLine("draw %d %d frame=%llu", ofGetWidth(), ofGetHeight(),
                static_cast<unsigned long long>(ofGetFrameNum()));
        ofSetColor(255, 200, 0);
        ofRect(10, 10, 100, 50);
        if (scenario != "order") {
            return;
        }
        if (draws == 2) {
            pacingStart = std::chrono::steady_clock::now();
        } else if (draws == 12) {
            const auto paced = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - pacingStart);
            logLine("paced %lld", static_cast<long long>(paced.count()));
            ofExit(0);
        }
    }

    void onExit() override { logLine("exit sound=%d", ofSoundSystemIsStarted() ? 1 : 0); }

    void onWindowResized(int w, int h) override { logLine("resized %d %d", w, h); }

    void onKeyPressed(int key) override {
        logLine("key %d held=%d", key, ofGetKeyPressed(key) ? 1 : 0);
        if (key == 'f') {
            ofSetFullscreen(true);
        } else if (key == 'w') {
            ofSetFullscreen(false);
        } else if (key == 'h') {
            logLine("hanging");
            for (;;) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        }
    }

    void onKeyReleased(int key) override {
        logLine("keyReleased %d held=%d", key, ofGetKeyPressed(key) ? 1 : 0);
    }

    // Each mouse hook also reports the position the base held when it was
    // called, which shows that the base is refreshed only after the hook.
    void onMouseMoved(int x, int y) override {
        logLine("moved %d %d before=%d,%d", x, y, mouseX, mouseY);
    }
    void onMouseDragged(int x, int y, int button) override {
        logLine("dragged %d %d %d before=%d,%d", x, y, button, mouseX, mouseY);
    }
    void onMousePressed(int x, int y, int button) override {
        logLine("pressed %d %d %d before=%d,%d", x, y, button, mouseX, mouseY);
    }
    void onMouseReleasedAt(int x, int y, int button) override {
        logLine("releasedAt %d %d %d before=%d,%d", x, y, button, mouseX, mouseY);
    }
    void onMouseReleased() override { logLine("released"); }
    void onWindowEntry(int state) override { logLine("entry %d", state); }

private:
    void setupListener(ofEventArgs&) { logLine("listener setup"); }
    void updateListener(ofEventArgs&) { logLine("listener update"); }
    void drawListener(ofEventArgs&) { logLine("listener draw"); }
    void exitListener(ofEventArgs&) { logLine("listener exit"); }
    void keyListener(ofKeyEventArgs& a) { logLine("listener key %d", a.key); }
    void mouseMovedListener(ofMouseEventArgs& a) { logMouse("moved", a); }
    void mouseDraggedListener(ofMouseEventArgs& a) { logMouse("dragged", a); }
    void mousePressedListener(ofMouseEventArgs& a) { logMouse("pressed", a); }
    void mouseReleasedListener(ofMouseEventArgs& a) { logMouse("released", a); }
    void resizedListener(ofResizeEventArgs& a) {
        logLine("listener resized %d %d", a.width, a.height);
    }
    void logMouse(const char* what, const ofMouseEventArgs& a) {
        logLine("listener %s %d %d %d app=%d,%d", what, a.x, a.y, a.button, mouseX, mouseY);
    }

    std::string scenario;
    std::string soundFile;
    ofSoundPlayer sound;
    int draws = 0;
    std::chrono::steady_clock::time_point pacingStart;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <log file> <order|input> [screen mode]\n", argv[0]);
        return 2;
    }
    logFile = std::fopen(argv[1], "w");
    if (logFile == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    const std::string soundPath = std::string(argv[1]) + ".wav";
    if (!writeSilentWav(soundPath)) {
        std::perror(soundPath.c_str());
        return 2;
    }

    ofAppGlutWindow window;
    const int screenMode = argc > 3 ? std::atoi(argv[3]) : OF_WINDOW;
    ofSetupOpenGL(&window, 1024, 768, screenMode);
    ofRunApp(new LoggingApp(argv[2], soundPath));
}
