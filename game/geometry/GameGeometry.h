#pragma once

// The game's geometry, named once: the game, the picture generator and the
// scene recorder all read it from here, so moving the grid or a picture is
// one edit. Screen values are pixels of the window, origin top left, y down;
// camera values are pixels of the mirrored depth frame. The types are the
// ones the game computes with: floats where a value is drawn or compared as
// a float, the scale a double because the screen-to-camera division is made
// in double precision and only its result stored as a float.

namespace geometry {

// The window everything is laid out for, and the background picture's size.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The depth camera's frame.
constexpr int kCameraWidth = 640;
constexpr int kCameraHeight = 480;

// Screen pixels per camera pixel: the camera frame stretched over the whole
// window (1024 / 640 = 768 / 480).
constexpr double kCameraScale = 1.6;

// A camera position of a screen position, as the game stores it.
constexpr float screenToCamera(float screen) {
    return static_cast<float>(screen / kCameraScale);
}

// The grid of throw targets: columns by rows of points a step apart, column 0
// and row 0 (the top row) at the top-left point. It fills the goal drawn on
// the background, about centred across the screen, with room above for the
// banners and below for the axis labels and the ball's spot.
constexpr int kGridColumns = 17;
constexpr int kGridRows = 9;
constexpr float kGridLeft = 122;
constexpr float kGridTop = 150;
constexpr float kGridStep = 49;

// The screen position of a grid column and of a grid row.
constexpr float gridScreenX(float column) {
    return column * kGridStep + kGridLeft;
}
constexpr float gridScreenY(float row) {
    return row * kGridStep + kGridTop;
}

// Where the axes cross the grid in the quadrant settings: the x-axis on the
// bottom row (one and two quadrants) or the middle row (four), the y-axis
// on the first column (one quadrant) or the middle column (two and four).
constexpr int kBottomRow = kGridRows - 1;
constexpr int kMiddleRow = (kGridRows - 1) / 2;
constexpr int kMiddleColumn = (kGridColumns - 1) / 2;

// The grid picture's screen rectangle; the picture is made at this size, with
// each point at its screen point less the rectangle's corner.
constexpr int kGridPictureX = 70;
constexpr int kGridPictureY = 98;
constexpr int kGridPictureWidth = 887;
constexpr int kGridPictureHeight = 477;

// The timer's marker rests on the penalty spot between throws and flies
// from there to the target.
constexpr float kMarkerRestX = 512;
constexpr float kMarkerRestY = 710;

// The ball picture, square; its top-left corner goes this far left of and
// above the point it is placed on (half its size, in whole pixels), so it
// sits centred on the spot at rest and on the target after a throw.
constexpr int kBallSize = 75;
constexpr int kBallOffset = kBallSize / 2;
constexpr int kBallRestX = static_cast<int>(kMarkerRestX) - kBallOffset;
constexpr int kBallRestY = static_cast<int>(kMarkerRestY) - kBallOffset;

// The saved and missed banners, centred at the top of the screen.
constexpr int kBannerWidth = 300;
constexpr int kBannerHeight = 100;
constexpr int kBannerX = (kScreenWidth - kBannerWidth) / 2;
constexpr int kBannerY = 0;

// The start and game-over message box; the texts inside it are placed for
// this box.
constexpr float kMessageBoxX = 312;
constexpr float kMessageBoxY = 300;
constexpr float kMessageBoxWidth = 400;
constexpr float kMessageBoxHeight = 250;

// The two dots above the box that one player covers to start or restart,
// an arm span apart; the outlines are tested against their camera points.
constexpr float kDotScreenX1 = 367;
constexpr float kDotScreenX2 = 661;
constexpr float kDotScreenY = 248;
constexpr float kDotRadius = 25;
constexpr float kDotCameraX1 = screenToCamera(kDotScreenX1);
constexpr float kDotCameraX2 = screenToCamera(kDotScreenX2);
constexpr float kDotCameraY = screenToCamera(kDotScreenY);

// Silhouettes: at most the two largest, and none of half the camera frame
// or more, which is a wall or the floor inside the depth band, not a player.
constexpr int kMaxBlobs = 2;
constexpr int kMaxBlobArea = kCameraWidth * kCameraHeight / 2;

// Misses allowed before the game is over; one mark on the screen for each.
constexpr int kMissLimit = 3;

} // namespace geometry
