#pragma once

#include <string>

class TiXmlDocument;

// The text of a settings document's top-level nodes, each followed by CR LF.
// Nested element content is indented by four blanks per level; an element
// holding text among its children is written on one line as it stands, so
// that the text's white space is kept and reads back unchanged. Every value
// is written so that TinyXML reads back the same bytes: a second save of a
// saved file writes the same text.
std::string ofxWriteSettingsDocument(const TiXmlDocument& document);
