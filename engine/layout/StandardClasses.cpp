#include "engine/layout/StandardClasses.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

constexpr float kDefaultOutlineWidth = 2;
constexpr Point kShadowOffset{1, -2};

void applyPicture(PictureNode& node, LayoutAttributes& in) {
    if (auto* frame = in.text("frame")) node.setPicture(*frame);
    if (auto* file = in.text("file")) node.setPicture(*file);
    if (in.flag("additive") == true) node.setBlend(Blend::Additive);
}

void applyLayer(Layer& layer, LayoutAttributes& in) {
    if (layer.size() == windowSize()) layer.setSize(in.parentSize());
    if (in.text("anchor")) layer.setIgnoresAnchor(false);
    if (auto priority = in.integer("priority")) layer.setTouchPriority(*priority);
    if (auto touch = in.flag("touch")) layer.setTouchEnabled(*touch);
}

void applyNode(Node& node, LayoutAttributes& in) {
    if (auto size = in.size("size"); size && !as<Sprite>(&node)) node.setSize(*size);
    if (auto position = in.point("pos")) node.setPosition(*position);
    if (auto anchor = in.point("anchor")) node.setAnchor(*anchor);
    if (auto scale = in.point("scale")) node.setScale(scale->x, scale->y);
    if (auto rotation = in.number("rotation")) node.setRotation(*rotation);
    if (auto z = in.integer("z")) node.setZOrder(*z);
    if (auto tag = in.integer("tag")) node.setTag(*tag);
    if (auto visible = in.flag("visible")) node.setVisible(*visible);
    if (auto color = in.color("color")) {
        node.setColor(*color);
        node.setOpacity(color->a);
    }
    if (auto opacity = in.integer("opacity")) node.setOpacity(*opacity);
    if (auto cascade = in.flag("cascade")) node.setCascadesOpacity(*cascade);
}

void applySprite(Sprite& sprite, LayoutAttributes& in) {
    if (auto flip = in.flag("flipX")) sprite.setFlipX(*flip);
    if (auto flip = in.flag("flipY")) sprite.setFlipY(*flip);
    const Size picture = sprite.pictureSize();
    if (auto size = in.size("size"); size && picture.width > 0 && picture.height > 0) {
        sprite.setScale(size->width / picture.width, size->height / picture.height);
    }
}

void applyFont(Label& label, LayoutAttributes& in) {
    if (auto size = in.number("fontSize")) label.setFontSize(*size);
    if (auto bold = in.flag("bold")) label.setFontName(*bold ? "Helvetica-Bold" : "Helvetica");
    const float outlineWidth = in.number("outlineWidth").value_or(kDefaultOutlineWidth);
    if (auto outline = in.color("outline")) label.setOutline(*outline, outlineWidth);
    if (auto shadow = in.color("shadow")) label.setShadow(*shadow, kShadowOffset);
}

void applyLabel(Label& label, LayoutAttributes& in) {
    applyFont(label, in);
    if (auto box = in.size("box")) label.setDimensions(*box);
    if (auto width = in.size("maxWidth")) label.setMaxWidth(width->width);
    if (auto align = in.choice("align", {"left", "center", "right"})) {
        label.setHorizontalAlignment(static_cast<HAlign>(*align));
    }
    const auto valign = in.choice("valign", {"top", "center", "bottom"});
    label.setVerticalAlignment(valign ? static_cast<VAlign>(*valign) : VAlign::Center);
}

void applyBitmapLabel(BitmapLabel& label, LayoutAttributes& in) {
    if (auto* font = in.text("font")) label.setFontFile(*font);
}

void applyText(TextNode& label, LayoutAttributes& in) {
    if (auto* text = in.text("text")) label.setString(*text);
}

}  // namespace

void addStandardClasses(LayoutLibrary& library) {
    library.addClass<Node>();
    library.addClass<Layer>();
    library.addClass<ColorLayer>();
    library.addClass<Sprite>();
    library.addClass<NineSlice>();
    library.addClass<Label>();
    library.addClass<BitmapLabel>();

    // What gives a node a size of its own comes before the size in the file, and a text after its font.
    library.addAttributes(applyPicture);
    library.addAttributes(applyLayer);
    library.addAttributes(applyNode);
    library.addAttributes(applySprite);
    library.addAttributes(applyLabel);
    library.addAttributes(applyBitmapLabel);
    library.addAttributes(applyText);
}

}  // namespace tarvo
