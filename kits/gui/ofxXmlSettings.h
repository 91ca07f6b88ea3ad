#pragma once

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

// A settings file: XML text without declaration or root, a sequence of
// top-level nodes, one value per top-level element.
//
// Reading keeps every top-level node it can read, in order, and stops at the
// first place where no further node can be read; what lies beyond is kept as
// it stands and written back after the nodes, so a save never discards what
// it could not understand, and every value the save writes comes before it.
// A leading UTF-8 byte-order mark is remembered and written back.
//
// Writing puts each top-level node on its own line ended by CR LF; nested
// content is indented by four blanks per level.
class ofxXmlSettings {
public:
    ofxXmlSettings();
    ~ofxXmlSettings();
    ofxXmlSettings(const ofxXmlSettings&) = delete;
    ofxXmlSettings& operator=(const ofxXmlSettings&) = delete;

    // Reads the file (relative names from the data folder). A file that
    // cannot be read leaves an empty document and returns false.
    bool loadFile(const std::string& filename);
    // Replaces the file with the document in one step: the new content goes
    // to a temporary file beside it, which is synced and then renamed over
    // the old one. Returns false, leaving the old file as it was, when that
    // cannot be done.
    bool saveFile(const std::string& filename) const;

    // The same reading and writing, from and to memory. Line ends CR LF and
    // a lone CR read as LF.
    void loadFromBuffer(const std::string& bytes);
    std::string toBuffer() const;

    void clear();

    // The value of the first top-level element of that name when its first
    // content is text; the default otherwise.
    int getValue(const std::string& tag, int defaultValue) const;
    float getValue(const std::string& tag, float defaultValue) const;

    // Makes the text the only content of the first top-level element of that
    // name, or appends a new element after the last top-level node.
    void setValue(const std::string& tag, int value);
    void setValue(const std::string& tag, float value);

private:
    TiXmlElement* findElement(const std::string& tag) const;
    bool findText(const std::string& tag, std::string& text) const;
    void setText(const std::string& tag, const std::string& text);

    std::unique_ptr<TiXmlDocument> document;
    bool byteOrderMark = false;
    // Everything from the point where reading stopped, line ends as LF.
    std::string unreadTail;
};
