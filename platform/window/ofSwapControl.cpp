/*
 * Sets the swap interval through GLX. It reads the current display's extension string, then tries
 * the EXT, MESA and SGI swap-control entry points in turn, using the first one that is both
 * advertised and loadable.
 */
#include "ofSwapControl.h"

#include <GL/glx.h>

#include <cstring>

namespace {

using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
using SwapIntervalMesa = int (*)(unsigned int);
using SwapIntervalSgi = int (*)(int);

// Whole-word search: one extension name can be the prefix of another
// (GLX_EXT_swap_control and GLX_EXT_swap_control_tear).
bool hasExtension(const char* extensions, const char* name) {
    // A display with no extension string offers none.
    if (extensions == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    // Each match is tested for a space or the string's end on both sides; a partial match restarts
    // the search just past it.
    for (const char* p = std::strstr(extensions, name); p != nullptr;
         p = std::strstr(p + length, name)) {
        const bool startsWord = p == extensions || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

template <typename Function> Function lookUp(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

} // namespace

bool ofSetSwapInterval(int interval) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    // Without a current display and drawable there is nothing to set.
    if (display == nullptr || drawable == 0) {
        return false;
    }
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));

    if (hasExtension(extensions, "GLX_EXT_swap_control")) {
        // The EXT form returns nothing, so success is assumed once the call is made.
        if (auto swapInterval = lookUp<SwapIntervalExt>("glXSwapIntervalEXT")) {
            swapInterval(display, drawable, interval);
            return true;
        }
    }
    if (hasExtension(extensions, "GLX_MESA_swap_control")) {
        if (auto swapInterval = lookUp<SwapIntervalMesa>("glXSwapIntervalMESA")) {
            // The MESA and SGI forms report success with a zero return.
            return swapInterval(static_cast<unsigned int>(interval)) == 0;
        }
    }
    // The SGI form cannot turn the interval off.
    if (interval > 0 && hasExtension(extensions, "GLX_SGI_swap_control")) {
        if (auto swapInterval = lookUp<SwapIntervalSgi>("glXSwapIntervalSGI")) {
            return swapInterval(interval) == 0;
        }
    }
    return false;
}
