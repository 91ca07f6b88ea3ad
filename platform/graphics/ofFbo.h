#pragma once

// An offscreen picture: an RGBA colour buffer that drawing can be sent to
// instead of the window, and that is then put on the screen in one copy.
// Used for layers that change rarely, so a software rasteriser shades them
// once instead of in every frame. Needs the window's OpenGL context and
// framebuffer objects (OpenGL 3.0 or ARB_framebuffer_object); without them
// it stays empty.
class ofFbo {
public:
    ofFbo() = default;
    ~ofFbo();
    ofFbo(const ofFbo&) = delete;
    ofFbo& operator=(const ofFbo&) = delete;

    // (Re)makes the buffer at width x height pixels, without depth; false,
    // and the buffer empty, when it cannot be made.
    bool allocate(int width, int height);
    void clear();

    // Sends drawing to the buffer, cleared to transparent black, with the
    // platform's screen set-up for its size (origin top left, y down), until
    // end(), which gives the window back its framebuffer, viewport and
    // matrices. Nothing happens for an empty buffer.
    void begin();
    void end();

    // Copies the buffer at its own size into the framebuffer being drawn,
    // its top-left corner at window pixel (x, y) of the current viewport
    // (origin top left, as the default screen set-up has it; the matrices
    // play no part), replacing what lies below: no blending, no tint.
    void draw(int x, int y) const;

    bool isAllocated() const { return framebuffer_ != 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    // The window's framebuffers while drawing goes to this one.
    int previousDraw_ = 0;
    int previousRead_ = 0;
    bool drawing_ = false;
};
