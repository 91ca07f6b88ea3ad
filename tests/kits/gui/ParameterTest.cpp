#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace guitest;

// Listeners that write their name into a shared log.
struct Named {
    std::string name;
    std::vector<std::string>* log;
    void heard(int& value) { log->push_back(name + "=" + std::to_string(value)); }
};

TEST(Parameter, EverySetStoresThenCallsTheListenersInAddOrderAlsoWhenUnchanged) {
    std::vector<std::string> log;
    Named first{"first", &log};
    Named second{"second", &log};
    ofxParameter<int> value(3);
    value.addListener(&second, &Named::heard);
    value.addListener(&first, &Named::heard);
    value.addListener(&second, &Named::heard); // moves it to the end, still once

    value.set(3);
    value.set(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first=3", "second=3", "first=4", "second=4"}));
    EXPECT_EQ(value.get(), 4);

    value.removeListener(&first, &Named::heard);
    log.clear();
    value.set(5);
    EXPECT_EQ(log, std::vector<std::string>{"second=5"});
}

// The game binds its tilt listener with an explicit delegate that passes no
// sender, and reads the control, not the argument.
struct Game {
    ofxIntSlider* angle = nullptr;
    std::vector<int> requested;
    void onTiltAngleChanged(int&) { requested.push_back(angle->getValue()); }
};

TEST(Parameter, ADelegateWithoutSenderIsAddedOnceAndSeesTheStoredValue) {
    ofxIntSlider angle;
    angle.setup("kinect angle", 0, -30, 30, 200, 16);
    Game game;
    game.angle = &angle;
    ofAddListener(angle.getParameter().changedEvent,
                  Poco::Delegate<Game, int, false>(&game, &Game::onTiltAngleChanged));
    ofAddListener(angle.getParameter().changedEvent,
                  Poco::Delegate<Game, int, false>(&game, &Game::onTiltAngleChanged));
    angle.setValue(10);
    angle.setValue(10);
    EXPECT_EQ(game.requested, (std::vector<int>{10, 10}));
}

TEST(Parameter, SettingUpAControlCallsNoListener) {
    ofxIntSlider slider;
    ofxToggle toggle;
    Recorder<int> sliderHeard;
    Recorder<bool> toggleHeard;
    slider.addListener(&sliderHeard, &Recorder<int>::record);
    toggle.addListener(&toggleHeard, &Recorder<bool>::record);
    slider.setup("s", 7, 0, 10);
    toggle.setup("t", true);
    EXPECT_EQ(slider.getValue(), 7);
    EXPECT_TRUE(static_cast<bool>(toggle));
    EXPECT_EQ(static_cast<int>(slider), 7);
    EXPECT_TRUE(sliderHeard.values.empty());
    EXPECT_TRUE(toggleHeard.values.empty());
    EXPECT_EQ(slider.getWidth(), 200);
    EXPECT_EQ(slider.getHeight(), 16);
}

// A listener added while the event runs is not called by that run: the
// listeners are called on a copy of the list.
struct AddsAnother {
    ofxParameter<int>* value;
    Recorder<int>* late;
    bool added = false;
    void heard(int&) {
        if (!added) {
            added = true;
            value->addListener(late, &Recorder<int>::record);
        }
    }
};

TEST(Parameter, ListenersAddedDuringANotificationWaitForTheNextSet) {
    ofxParameter<int> value;
    Recorder<int> late;
    AddsAnother adder{&value, &late, false};
    value.addListener(&adder, &AddsAnother::heard);
    value.set(1);
    EXPECT_TRUE(late.values.empty());
    value.set(2);
    EXPECT_EQ(late.values, std::vector<int>{2});
}

} // namespace
