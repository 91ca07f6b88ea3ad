// Runs the camera kit over whatever libfreenect the loader finds (the test
// points it at fakenect and a recording), waits up to five seconds for a
// depth frame and a colour frame, and writes the kit's images to
// <prefix>.grey, <prefix>.mm and <prefix>.rgb. Exit status 0 on success.
#include "ofxKinect.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

bool writeFile(const std::string& path, const void* data, size_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(data, 1, bytes, file) == bytes;
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output prefix>\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    ofxKinect kinect;
    kinect.setRegistration(true);
    if (!kinect.init(false, true, false) || !kinect.open()) {
        return 3;
    }
    kinect.setCameraTiltAngle(10);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool depth = false;
    bool video = false;
    while (!(depth && video) && std::chrono::steady_clock::now() < deadline) {
        kinect.update();
        depth = kinect.isFrameNew() || depth;
        video = kinect.getPixels()[0] != 0; // the recording's colours are never black
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!depth || !video) {
        std::fprintf(stderr, "no frames from the camera\n");
        return 1;
    }
    const size_t pixels = static_cast<size_t>(kinect.getWidth()) * kinect.getHeight();
    const bool written = writeFile(prefix + ".grey", kinect.getDepthPixels(), pixels) &&
                         writeFile(prefix + ".mm", kinect.getRawDepthPixels(), pixels * 2) &&
                         writeFile(prefix + ".rgb", kinect.getPixels(), pixels * 3);
    kinect.close();
    return written ? 0 : 4;
}
