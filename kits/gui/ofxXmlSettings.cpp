#include "ofxXmlSettings.h"

#include "ofUtils.h"
#include "ofxAtomicFile.h"
#include "ofxSettingsText.h"
#include "ofxXmlNodeScan.h"
#include "ofxXmlSettingsWriter.h"

#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string toLineFeeds(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += bytes[i];
        }
    }
    return text;
}

std::string toCrLf(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A new node of the kind the text at `p` starts, told apart the way TinyXML
// tells them apart; none when the text does not start a node.
TiXmlNode* newNodeFor(const char* p) {
    if (*p != '<') {
        return nullptr;
    }
    if (strncasecmp(p, "<?xml", 5) == 0) {
        return new TiXmlDeclaration();
    }
    if (std::strncmp(p, "<!--", 4) == 0) {
        return new TiXmlComment();
    }
    if (std::strncmp(p, "<![CDATA[", 9) == 0) {
        TiXmlText* text = new TiXmlText("");
        text->SetCDATA(true);
        return text;
    }
    if (std::strncmp(p, "<!", 2) == 0) {
        return new TiXmlUnknown();
    }
    const unsigned char next = static_cast<unsigned char>(p[1]);
    if (next >= 127 || std::isalpha(next) || next == '_') {
        return new TiXmlElement("");
    }
    return new TiXmlUnknown();
}

bool endsWith(const char* begin, const char* end, const char* ending) {
    const size_t length = std::strlen(ending);
    return static_cast<size_t>(end - begin) >= length &&
           std::memcmp(end - length, ending, length) == 0;
}

// Whether the node read from `begin` to `end` was closed. TinyXML takes a
// comment or a CDATA section that runs to the end of the text for a whole
// one; every other node it reads to its ">" or reports an error.
bool closes(const TiXmlNode& node, const char* begin, const char* end) {
    if (node.ToComment() != nullptr) {
        return end - begin >= 7 && endsWith(begin, end, "-->");
    }
    if (node.ToText() != nullptr) {
        return end - begin >= 12 && endsWith(begin, end, "]]>");
    }
    return endsWith(begin, end, ">");
}

// Deeper nesting than any settings file needs; a node nested deeper is where
// reading stops. It also bounds what a save adds in indentation.
constexpr int kDepthLimit = 16;

// The node's text as TinyXML is to read it: every "&" it would drop becomes
// "&amp;". TinyXML takes a CDATA section that ends the text for a broken
// one, so the text gets a line end that no node can take in. And it steps
// over a multi-byte character by the length its first byte announces, also
// past the end of a cut-off text; the zeros keep such a step inside the
// buffer and on a terminating zero.
std::string textToRead(const std::string& text, size_t begin, const ofxXmlNodeScan& scan) {
    std::string copy;
    copy.reserve(scan.end - begin + 4 * scan.looseAmpersands.size() + 5);
    size_t from = begin;
    for (const size_t ampersand : scan.looseAmpersands) {
        copy.append(text, from, ampersand + 1 - from);
        copy += "amp;";
        from = ampersand + 1;
    }
    copy.append(text, from, scan.end - from);
    copy += '\n';
    copy.append(4, '\0');
    return copy;
}

// The offset in the original text of an offset in the node's text.
size_t originalOffset(size_t begin, size_t offsetInCopy, const ofxXmlNodeScan& scan) {
    size_t shift = 0;
    for (const size_t ampersand : scan.looseAmpersands) {
        if (ampersand - begin + shift + 1 > offsetInCopy) {
            break;
        }
        shift += 4;
    }
    return begin + offsetInCopy - shift;
}

// Reads top-level nodes from `text` into `document` one by one and returns
// the offset where reading stopped (the text's size when all was read). A
// node counts only when TinyXML read it without error and it was closed.
size_t readTopLevelNodes(const std::string& text, size_t offset, TiXmlDocument& document) {
    // The scan reads the text up to its size, then the line end and zeros.
    const std::string padded = text + '\n' + std::string(4, '\0');
    size_t p = offset;
    for (;;) {
        while (p < text.size() && isXmlSpace(text[p])) {
            ++p;
        }
        if (p >= text.size()) {
            return text.size();
        }
        TiXmlNode* node = newNodeFor(text.c_str() + p);
        if (node == nullptr) {
            return p;
        }
        const ofxXmlNodeScan scan = ofxScanXmlNode(padded.c_str(), text.size(), p, kDepthLimit);
        if (scan.refused) {
            delete node;
            return p;
        }
        const std::string copy = textToRead(text, p, scan);
        const char* const begin = copy.c_str();
        const char* const end = begin + (copy.size() - 5);
        // Linked first, so that TinyXML reports its errors to the document.
        document.LinkEndChild(node);
        const char* after = node->Parse(begin, nullptr, TIXML_ENCODING_UTF8);
        if (after == nullptr || document.Error() || after <= begin || after > end ||
            !closes(*node, begin, after)) {
            document.RemoveChild(node);
            document.ClearError();
            return p;
        }
        p = originalOffset(p, static_cast<size_t>(after - begin), scan);
    }
}

// Only a regular file is read: a folder or a pipe of that name is no
// settings file, and waiting on a pipe would stop the program.
bool readWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[4096];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

} // namespace

ofxXmlSettings::ofxXmlSettings() : document(std::make_unique<TiXmlDocument>()) {}

ofxXmlSettings::~ofxXmlSettings() = default;

void ofxXmlSettings::clear() {
    document = std::make_unique<TiXmlDocument>();
    byteOrderMark = false;
    unreadTail.clear();
}

bool ofxXmlSettings::loadFile(const std::string& filename) {
    std::string bytes;
    // A file that cannot be read gives no bytes, hence an empty document.
    const bool read = readWholeFile(ofToDataPath(filename), bytes);
    loadFromBuffer(bytes);
    return read;
}

void ofxXmlSettings::loadFromBuffer(const std::string& bytes) {
    clear();
    const std::string text = toLineFeeds(bytes);
    size_t start = 0;
    if (text.compare(0, 3, kByteOrderMark) == 0) {
        byteOrderMark = true;
        start = 3;
    }
    // Text keeps its white space as it stands. The setting is TinyXML's
    // own, for every document; it is given back as it was, also when
    // reading runs out of memory.
    struct KeptWhiteSpace {
        const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
        KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(false); }
        ~KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(condensed); }
    };
    size_t stop = 0;
    {
        const KeptWhiteSpace keptWhiteSpace;
        stop = readTopLevelNodes(text, start, *document);
    }
    unreadTail = text.substr(stop);
}

std::string ofxXmlSettings::toBuffer() const {
    std::string bytes = byteOrderMark ? kByteOrderMark : "";
    bytes += ofxWriteSettingsDocument(*document);
    bytes += toCrLf(unreadTail);
    return bytes;
}

bool ofxXmlSettings::saveFile(const std::string& filename) const {
    return ofxWriteFileAtomically(ofToDataPath(filename), toBuffer());
}

TiXmlElement* ofxXmlSettings::findElement(const std::string& tag) const {
    for (TiXmlElement* element = document->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        if (tag == element->Value()) {
            return element;
        }
    }
    return nullptr;
}

bool ofxXmlSettings::findText(const std::string& tag, std::string& text) const {
    const TiXmlElement* element = findElement(tag);
    if (element == nullptr || element->FirstChild() == nullptr) {
        return false;
    }
    const TiXmlText* first = element->FirstChild()->ToText();
    if (first == nullptr) {
        return false;
    }
    text = first->Value();
    return true;
}

int ofxXmlSettings::getValue(const std::string& tag, int defaultValue) const {
    std::string text;
    return findText(tag, text) ? ofxParseSettingsInt(text) : defaultValue;
}

float ofxXmlSettings::getValue(const std::string& tag, float defaultValue) const {
    std::string text;
    return findText(tag, text) ? ofxParseSettingsFloat(text) : defaultValue;
}

void ofxXmlSettings::setText(const std::string& tag, const std::string& text) {
    TiXmlElement* element = findElement(tag);
    if (element == nullptr) {
        element = new TiXmlElement(tag.c_str());
        document->LinkEndChild(element);
    }
    // Attributes are not content and stay.
    element->Clear();
    element->LinkEndChild(new TiXmlText(text.c_str()));
}

void ofxXmlSettings::setValue(const std::string& tag, int value) {
    setText(tag, std::to_string(value));
}

void ofxXmlSettings::setValue(const std::string& tag, float value) {
    setText(tag, ofxFormatSettingsFloat(value));
}
