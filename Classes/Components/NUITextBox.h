// A short text wrapped to a width, with two marks: ##C(r,g,b)## sets the colour, ##I(frame.png)## is an icon.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace tarvo {

// The text starts white and hangs down from the box's position, which is its top left corner.
//     create<NUITextBox>("##I(ui_res_coin.png)##100", fontName, 24, width)
class NUITextBox final : public Layer {
public:
    NUITextBox(std::string_view text, std::string fontName, float fontSize, float width);

    // Lays a text out from the top left corner. What the box showed before stays.
    void setText(std::string_view text, float fontSize, float width);
    // For the next setText().
    void setFont(std::string fontName) { m_fontName = std::move(fontName); }

    // The pieces that are laid out: marks, line feeds, words with their space, and each other character.
    static std::vector<std::string_view> splitIntoWords(std::string_view text);

private:
    void addWord(std::string_view word);
    void addLabel(std::string_view word);
    void addIcon(std::string_view frameName);
    void place(Node& piece, float width);
    void startLine(float drop);

    std::string m_fontName;
    float m_fontSize = 0;
    float m_width = 0;

    Point m_pen;
    Color m_ink = kWhite;
    float m_lineHeight = 0;
};

}  // namespace tarvo
