// What both kinds of label share: a text, centred on the node's position at first.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace tarvo {

class TextNode : public Node {
public:
    // The size follows at once. Setting the same text again costs nothing.
    virtual void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    std::string displayedText() const override { return m_text; }

protected:
    explicit TextNode(std::string text);

    // Measures the text and sets the size.
    virtual void layOut() = 0;

private:
    std::string m_text;
};

}  // namespace tarvo
