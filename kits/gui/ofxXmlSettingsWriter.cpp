#include "ofxXmlSettingsWriter.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

namespace {

const char kLineEnd[] = "\r\n";

// Text of a node that TinyXML reads byte by byte (comments, CDATA, names):
// written as it is, line ends as CR LF.
void appendRaw(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
}

int characterLength(const std::string& value, size_t i) {
    return TiXmlBase::utf8ByteTable[static_cast<unsigned char>(value[i])];
}

// Whether TinyXML, reading the value back character by character, would
// find every character whole within it: a first byte of a multi-byte
// character takes the bytes after it whatever they are.
bool readsBackWhole(const std::string& value) {
    for (size_t i = 0; i < value.size();) {
        const int length = characterLength(value, i);
        if (length < 1 || i + static_cast<size_t>(length) > value.size()) {
            return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

// Text and quoted values as TinyXML reads them back: entities at the start
// of a character, the bytes inside a multi-byte character as they are. A
// first byte whose character is cut off has no written form and is left out.
void appendEscaped(std::string& out, const std::string& value) {
    for (size_t i = 0; i < value.size();) {
        const int length = characterLength(value, i);
        if (length > 1 || length < 1) {
            if (length > 1 && i + static_cast<size_t>(length) <= value.size()) {
                out.append(value, i, static_cast<size_t>(length));
            }
            i += length > 1 ? static_cast<size_t>(length) : 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(value[i++]);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\n':
            out += kLineEnd;
            break;
        case '\t':
            out += '\t';
            break;
        default:
            if (c < 32) {
                // A line end or control character would not read back as it is.
                char entity[8];
                std::snprintf(entity, sizeof entity, "&#x%02X;", c);
                out += entity;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

// A value that TinyXML read without quotes holds no blank, "/", ">" or quote
// and may hold what no quoted form gives back; it is written without quotes.
bool readsUnquoted(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    for (const char c : value) {
        if (std::strchr(" \t\n\r\v\f/>\"'", c) != nullptr) {
            return false;
        }
    }
    return true;
}

void appendAttribute(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += '=';
    if (!readsBackWhole(value) && readsUnquoted(value)) {
        out += value;
        return;
    }
    out += '"';
    appendEscaped(out, value);
    out += '"';
}

bool holdsText(const TiXmlElement& element) {
    for (const TiXmlNode* child = element.FirstChild(); child != nullptr;
         child = child->NextSibling()) {
        if (child->ToText() != nullptr) {
            return true;
        }
    }
    return false;
}

class Writer {
public:
    explicit Writer(std::string& out) : out(out) {}

    // `inLine` when the node stands inside text and gets no line of its own.
    void node(const TiXmlNode& node, int level, bool inLine) {
        if (!inLine) {
            out.append(static_cast<size_t>(4 * level), ' ');
        }
        if (const TiXmlElement* element = node.ToElement()) {
            this->element(*element, level, inLine);
        } else if (const TiXmlText* text = node.ToText()) {
            if (text->CDATA()) {
                out += "<![CDATA[";
                appendRaw(out, text->ValueStr());
                out += "]]>";
            } else {
                appendEscaped(out, text->ValueStr());
            }
        } else if (const TiXmlComment* comment = node.ToComment()) {
            out += "<!--";
            appendRaw(out, comment->ValueStr());
            out += "-->";
        } else if (const TiXmlDeclaration* declaration = node.ToDeclaration()) {
            out += "<?xml";
            if (*declaration->Version() != '\0') {
                appendAttribute(out, "version", declaration->Version());
            }
            if (*declaration->Encoding() != '\0') {
                appendAttribute(out, "encoding", declaration->Encoding());
            }
            if (*declaration->Standalone() != '\0') {
                appendAttribute(out, "standalone", declaration->Standalone());
            }
            out += " ?>";
        } else {
            out += '<';
            appendRaw(out, node.ValueStr());
            out += '>';
        }
        if (!inLine) {
            out += kLineEnd;
        }
    }

private:
    void element(const TiXmlElement& element, int level, bool inLine) {
        out += '<';
        appendRaw(out, element.ValueStr());
        for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
            appendAttribute(out, a->Name(), a->ValueStr());
        }
        const TiXmlNode* first = element.FirstChild();
        if (first == nullptr) {
            out += " />";
            return;
        }
        out += '>';
        if (inLine || holdsText(element)) {
            for (const TiXmlNode* child = first; child != nullptr; child = child->NextSibling()) {
                node(*child, level + 1, true);
            }
        } else {
            out += kLineEnd;
            for (const TiXmlNode* child = first; child != nullptr; child = child->NextSibling()) {
                node(*child, level + 1, false);
            }
            out.append(static_cast<size_t>(4 * level), ' ');
        }
        out += "</";
        appendRaw(out, element.ValueStr());
        out += '>';
    }

    std::string& out;
};

} // namespace

std::string ofxWriteSettingsDocument(const TiXmlDocument& document) {
    std::string out;
    Writer writer(out);
    for (const TiXmlNode* node = document.FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        writer.node(*node, 0, false);
    }
    return out;
}
