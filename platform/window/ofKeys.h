#pragma once

// Key codes as the key hooks receive them. An ordinary key arrives as its
// character code (0 to 255); a special key (function keys, arrows and the
// like) as OF_KEY_MODIFIER plus the windowing toolkit's code for it, so it
// never matches a character.

constexpr int OF_KEY_MODIFIER = 0x0100;

constexpr int OF_KEY_BACKSPACE = 8;
constexpr int OF_KEY_TAB = 9;
constexpr int OF_KEY_RETURN = 13;
constexpr int OF_KEY_ESC = 27;
constexpr int OF_KEY_DEL = 127;

constexpr int OF_KEY_F1 = OF_KEY_MODIFIER + 1;
constexpr int OF_KEY_F2 = OF_KEY_MODIFIER + 2;
constexpr int OF_KEY_F3 = OF_KEY_MODIFIER + 3;
constexpr int OF_KEY_F4 = OF_KEY_MODIFIER + 4;
constexpr int OF_KEY_F5 = OF_KEY_MODIFIER + 5;
constexpr int OF_KEY_F6 = OF_KEY_MODIFIER + 6;
constexpr int OF_KEY_F7 = OF_KEY_MODIFIER + 7;
constexpr int OF_KEY_F8 = OF_KEY_MODIFIER + 8;
constexpr int OF_KEY_F9 = OF_KEY_MODIFIER + 9;
constexpr int OF_KEY_F10 = OF_KEY_MODIFIER + 10;
constexpr int OF_KEY_F11 = OF_KEY_MODIFIER + 11;
constexpr int OF_KEY_F12 = OF_KEY_MODIFIER + 12;

constexpr int OF_KEY_LEFT = OF_KEY_MODIFIER + 100;
constexpr int OF_KEY_UP = OF_KEY_MODIFIER + 101;
constexpr int OF_KEY_RIGHT = OF_KEY_MODIFIER + 102;
constexpr int OF_KEY_DOWN = OF_KEY_MODIFIER + 103;
constexpr int OF_KEY_PAGE_UP = OF_KEY_MODIFIER + 104;
constexpr int OF_KEY_PAGE_DOWN = OF_KEY_MODIFIER + 105;
constexpr int OF_KEY_HOME = OF_KEY_MODIFIER + 106;
constexpr int OF_KEY_END = OF_KEY_MODIFIER + 107;
constexpr int OF_KEY_INSERT = OF_KEY_MODIFIER + 108;

// The key code for a character key and for a special key of the toolkit.
int ofKeyFromCharacter(unsigned char character);
int ofKeyFromSpecial(int toolkitCode);
