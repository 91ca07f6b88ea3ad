/* Counts a program's buffer swaps from outside it, for measuring its frame
 * rate: preloaded (LD_PRELOAD), it passes every glXSwapBuffers on and keeps
 * the count in the file named by GK_SWAP_COUNT_FILE, rewritten in place at
 * each swap so it can be read while the program runs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef void (*SwapFunction)(void*, unsigned long);

static unsigned long swaps = 0;
static int countFile = -2;

void glXSwapBuffers(void* display, unsigned long drawable) {
    static SwapFunction next = NULL;
    if (next == NULL) {
        next = (SwapFunction)dlsym(RTLD_NEXT, "glXSwapBuffers");
    }
    if (next != NULL) {
        next(display, drawable);
    }
    ++swaps;
    if (countFile == -2) {
        const char* path = getenv("GK_SWAP_COUNT_FILE");
        countFile = path != NULL ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    if (countFile >= 0) {
        char text[32];
        const int length = snprintf(text, sizeof text, "%20lu\n", swaps);
        if (pwrite(countFile, text, (size_t)length, 0) != length) {
            countFile = -1;
        }
    }
}
