#pragma once

#include "ofEvents.h"
#include "ofxBaseGui.h"

#include <cstdint>
#include <string>
#include <vector>

// A titled panel of controls stacked under a header bar. The header shows the
// panel's name and a load and a save button for the panel's settings file;
// dragging the header moves the panel. From setup on the panel listens to the
// platform's mouse events and passes them to its controls, but only while it
// was drawn in the current frame or the one before it, so a panel that is not
// being drawn cannot be worked.
class ofxPanel : public ofxBaseGui {
public:
    static constexpr float headerHeight = 18;
    static constexpr float spacing = 1;
    static constexpr float buttonSize = 14;

    ofxPanel() = default;
    ~ofxPanel() override;

    ofxPanel* setup(const std::string& name = "controls",
                    const std::string& filename = "settings.xml", float x = 10, float y = 10);

    // Places the control below those added before it. The panel does not own
    // it; it must live as long as the panel.
    void add(ofxBaseGui* control);
    size_t getNumControls() const { return controls.size(); }
    ofxBaseGui* getControl(size_t index) const { return controls.at(index); }

    // Sets every control once, from the file where it holds the control's
    // element and to its current value otherwise. Reports nothing.
    void loadFromFile(const std::string& filename);
    // Reads the file, updates each control's element in place or appends it,
    // and replaces the file. A file that cannot be written stays as it was.
    // Reports nothing.
    void saveToFile(const std::string& filename);
    const std::string& getFilename() const { return filename; }

    void draw() override;
    void setPosition(float x, float y) override;

    ofRectangle getHeaderShape() const;
    ofRectangle getLoadButtonShape() const;
    ofRectangle getSaveButtonShape() const;

    void saveTo(ofxXmlSettings& settings) const override;
    void loadFrom(const ofxXmlSettings& settings) override;

    // Listeners of the platform's mouse events; movement without a button
    // does nothing, so the panel does not listen to it.
    void mousePressed(ofMouseEventArgs& args);
    void mouseDragged(ofMouseEventArgs& args);
    void mouseReleased(ofMouseEventArgs& args);

private:
    bool drawnRecently() const;
    void layOut();
    void registerMouse();
    void unregisterMouse();

    std::string filename;
    std::vector<ofxBaseGui*> controls;
    bool everDrawn = false;
    uint64_t lastDrawnFrame = 0;

    ofxBaseGui* activeControl = nullptr;
    bool draggingHeader = false;
    ofPoint grabOffset;
};
