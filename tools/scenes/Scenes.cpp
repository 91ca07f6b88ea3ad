#include "Scene.h"

// The recorded scenes. Times are seconds from the start of the recording.
// The game starts when one body covers both dots of the start screen, which
// lie at mirrored camera (229.375, 155) and (413.125, 155): arms held out at
// shoulder height by a player standing midway between them (x 321). At difficulty
// level 5 a throw takes 6 s of countdown, 0.5 s of flight and about 2 s of
// result, so about 8.6 s; three misses end the game.

namespace scenes {
namespace {

// Midway between the dots, in whole pixels.
constexpr float kMiddle =
    static_cast<float>(static_cast<int>((geometry::kDotCameraX1 + geometry::kDotCameraX2) / 2));

Key key(float time, const Pose& pose) {
    return Key{time, pose};
}

// Nobody in view: the game stays on its start screen with no message box.
Scene empty() {
    Scene s;
    s.name = "empty";
    s.seconds = 10;
    return s;
}

// One player walks in, holds the arms out to start, then waits for the
// throws with the arms spread upward (above the dots), shifting a little
// now and then. Saves come where the body covers the target, misses
// elsewhere; after about nine throws the game is over for sure, and the
// player holds the arms out again to restart it.
Scene onePlayer() {
    Scene s;
    s.name = "one-player";
    s.seconds = 120;
    Actor player;
    player.keys = {
        key(1.0f, armsDown(-60)),    key(3.5f, armsDown(kMiddle)), key(4.0f, armsDown(kMiddle)),
        key(4.8f, armsOut(kMiddle)), key(7.0f, armsOut(kMiddle)),  key(7.6f, armsUp(kMiddle)),
        key(30.0f, armsUp(kMiddle)), key(31.0f, armsUp(250)),      key(50.0f, armsUp(250)),
        key(51.0f, armsUp(400)),     key(70.0f, armsUp(400)),      key(71.0f, armsUp(kMiddle)),
        key(85.0f, armsUp(kMiddle)), key(86.0f, armsOut(kMiddle)), key(90.0f, armsOut(kMiddle)),
        key(90.6f, armsUp(kMiddle)),
    };
    s.actors.push_back(player);
    return s;
}

// Two players: first each covers one dot (that starts nothing), then one of
// them steps aside and the other starts the game alone; they play side by
// side, keeping apart so that each is a silhouette of its own, swap poses,
// and after 55 s restart the game the same way.
Scene twoPlayers() {
    Scene s;
    s.name = "two-players";
    s.seconds = 80;
    Actor left;
    left.keys = {
        key(0.5f, armsDown(-60)),  key(3.0f, armsDown(225)),  key(9.0f, armsDown(225)),
        key(10.0f, armsDown(300)), key(10.2f, armsDown(300)), key(11.0f, armsOut(300)),
        key(13.0f, armsOut(300)),  key(14.0f, armsUp(190)),   key(30.0f, armsUp(190)),
        key(31.0f, armsDown(190)), key(56.0f, armsDown(190)), key(57.0f, armsDown(300)),
        key(57.2f, armsDown(300)), key(58.0f, armsOut(300)),  key(61.0f, armsOut(300)),
        key(62.0f, armsUp(190)),
    };
    // Poses change one player after the other: arms swinging past each
    // other could join the two silhouettes into one over both dots.
    Actor right;
    right.keys = {
        key(0.5f, armsDown(700, 2600)),  key(3.0f, armsDown(417, 2600)),
        key(9.0f, armsDown(417, 2600)),  key(10.0f, armsDown(612, 2600)),
        key(13.0f, armsDown(612, 2600)), key(14.0f, armsDown(480, 2600)),
        key(32.0f, armsDown(480, 2600)), key(33.0f, armsUp(480, 2600)),
        key(54.0f, armsUp(480, 2600)),   key(55.0f, armsDown(480, 2600)),
        key(56.0f, armsDown(612, 2600)), key(63.0f, armsDown(612, 2600)),
        key(64.0f, armsDown(480, 2600)),
    };
    s.actors.push_back(left);
    s.actors.push_back(right);
    return s;
}

// A player who starts the game and then stands at the screen's left edge,
// where no grid point can be covered: every throw is a miss, so the game is
// over after three throws (about 30 s in), whatever the targets. After 62 s,
// leaving time for a slow machine, the player comes back and restarts it.
// The end-to-end tests use it for their known moments.
Scene sidestep() {
    Scene s;
    s.name = "sidestep";
    s.seconds = 80;
    Actor player;
    player.keys = {
        key(1.0f, armsDown(-60)),     key(3.0f, armsDown(kMiddle)),  key(3.5f, armsDown(kMiddle)),
        key(4.2f, armsOut(kMiddle)),  key(6.5f, armsOut(kMiddle)),   key(7.5f, handsOnHips(0)),
        key(62.0f, handsOnHips(0)),   key(63.5f, armsDown(kMiddle)), key(64.0f, armsDown(kMiddle)),
        key(64.7f, armsOut(kMiddle)), key(68.0f, armsOut(kMiddle)),  key(69.0f, armsDown(kMiddle)),
    };
    s.actors.push_back(player);
    return s;
}

} // namespace

std::vector<Scene> allScenes() {
    return {empty(), onePlayer(), twoPlayers(), sidestep()};
}

} // namespace scenes
