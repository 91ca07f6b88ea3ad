#include "GlTestWindow.h"
#include "ofSwapControl.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

bool displayOffers(const char* extension) {
    Display* display = glXGetCurrentDisplay();
    const char* list = glXQueryExtensionsString(display, DefaultScreen(display));
    return list != nullptr &&
           (" " + std::string(list) + " ").find(" " + std::string(extension) + " ") !=
               std::string::npos;
}

unsigned int currentSwapInterval() {
    unsigned int interval = 99;
    glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), GLX_SWAP_INTERVAL_EXT,
                     &interval);
    return interval;
}

// Some drivers hand out entry points for swap control that they do not carry
// out (Mesa's software path on a virtual display crashes in them), so only
// what the display lists may be used.
TEST(SwapControlTest, UsesOnlyASwapControlTheDisplayOffers) {
    gktest::beginGlFrame();
    ASSERT_NE(glXGetCurrentDisplay(), nullptr);
    const bool offered = displayOffers("GLX_EXT_swap_control") ||
                         displayOffers("GLX_MESA_swap_control") ||
                         displayOffers("GLX_SGI_swap_control");

    EXPECT_EQ(ofSetSwapInterval(1), offered);
    if (displayOffers("GLX_EXT_swap_control")) {
        EXPECT_EQ(currentSwapInterval(), 1u);
        EXPECT_TRUE(ofSetSwapInterval(0));
        EXPECT_EQ(currentSwapInterval(), 0u);
    }
}

} // namespace
