#pragma once

#include <cstddef>
#include <vector>

// A look ahead over one top-level node before TinyXML reads it, following the
// same reading rules, without recursion and in time linear in the text.
//
// TinyXML reads nested elements by recursion, so a deeply nested node would
// exhaust the stack (and takes time growing with the square of the depth);
// such a node is refused before TinyXML sees it. And TinyXML drops an "&"
// that starts no entity from text and quoted values; the scan finds each,
// so that the reader can hand it over as "&amp;" and keep it.
struct ofxXmlNodeScan {
    // Elements nest deeper than the limit, or the text holds something whose
    // reading cannot be foreseen: the node is not to be read.
    bool refused = false;
    // Where the node ends as far as the scan could follow it: just past it,
    // or where the scan found it broken.
    size_t end = 0;
    // Offsets of the "&" characters that TinyXML would drop.
    std::vector<size_t> looseAmpersands;
};

// Scans the node starting at `begin` ("<") in `text`, which ends at the first
// zero byte at or after `size`.
ofxXmlNodeScan ofxScanXmlNode(const char* text, size_t size, size_t begin, int depthLimit);
