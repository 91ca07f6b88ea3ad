/*
 * Checks that ofKeyFromCharacter passes codes 0 to 255 through unchanged and that ofKeyFromSpecial
 * maps each GLUT special code c to 256 + c. So function and arrow keys never share a number with
 * any character.
 */
#include "ofKeys.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

namespace {

TEST(KeysTest, CharacterKeysKeepTheirCode) {
    EXPECT_EQ(ofKeyFromCharacter('a'), 97);
    EXPECT_EQ(ofKeyFromCharacter('F'), 70);
    EXPECT_EQ(ofKeyFromCharacter(27), OF_KEY_ESC);
    EXPECT_EQ(ofKeyFromCharacter(0), 0);
    EXPECT_EQ(ofKeyFromCharacter(255), 255);
}

TEST(KeysTest, SpecialKeysLieAboveEveryCharacter) {
    const struct {
        int glutCode;
        int key;
    } cases[] = {
        {GLUT_KEY_F1, OF_KEY_F1},       {GLUT_KEY_F12, OF_KEY_F12},
        {GLUT_KEY_LEFT, OF_KEY_LEFT},   {GLUT_KEY_UP, OF_KEY_UP},
        {GLUT_KEY_RIGHT, OF_KEY_RIGHT}, {GLUT_KEY_DOWN, OF_KEY_DOWN},
        {GLUT_KEY_HOME, OF_KEY_HOME},   {GLUT_KEY_INSERT, OF_KEY_INSERT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ofKeyFromSpecial(c.glutCode), c.key);
        // For example GLUT_KEY_F6, code 6, becomes 262.
        EXPECT_EQ(ofKeyFromSpecial(c.glutCode), 256 + c.glutCode);
    }
    // F6 is GLUT's code 6, the same number as a control character; F1 to F12
    // and the letters must never meet.
    for (int code = GLUT_KEY_F1; code <= GLUT_KEY_F12; ++code) {
        EXPECT_GT(ofKeyFromSpecial(code), 255);
    }
    // The left arrow and 'd' must stay distinct.
    EXPECT_NE(ofKeyFromSpecial(GLUT_KEY_LEFT), ofKeyFromCharacter('d'));
}

} // namespace
