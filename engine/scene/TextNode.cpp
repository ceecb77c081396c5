#include "engine/scene/TextNode.h"

namespace tarvo {

TextNode::TextNode(std::string text) : m_text(std::move(text)) {
    setAnchor(kAnchorCenter);
}

void TextNode::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

}  // namespace tarvo
