/*
 * Maps toolkit key input to key codes: a character passes through unchanged, and a special key is
 * offset by OF_KEY_MODIFIER. The checks below keep the named constants equal to the offset GLUT
 * codes, so GLUT_KEY_F1 lands on OF_KEY_F1.
 */
#include "ofKeys.h"

#include <GL/freeglut.h>

static_assert(OF_KEY_F1 == OF_KEY_MODIFIER + GLUT_KEY_F1, "function keys follow GLUT's codes");
static_assert(OF_KEY_F12 == OF_KEY_MODIFIER + GLUT_KEY_F12, "function keys follow GLUT's codes");
static_assert(OF_KEY_LEFT == OF_KEY_MODIFIER + GLUT_KEY_LEFT, "arrows follow GLUT's codes");
static_assert(OF_KEY_DOWN == OF_KEY_MODIFIER + GLUT_KEY_DOWN, "arrows follow GLUT's codes");
static_assert(OF_KEY_INSERT == OF_KEY_MODIFIER + GLUT_KEY_INSERT, "keys follow GLUT's codes");

int ofKeyFromCharacter(unsigned char character) {
    return character;
}

int ofKeyFromSpecial(int toolkitCode) {
    return OF_KEY_MODIFIER + toolkitCode;
}
