#include "engine/layout/StandardClasses.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace tarvo {
namespace {

constexpr float kDefaultOutlineWidth = 2;
constexpr Point kShadowOffset{1, -2};

void applyPicture(PictureNode& node, LayoutAttributes& in) {
    if (auto* frame = in.text("frame")) node.setPicture(*frame);
    if (auto* file = in.text("file")) node.setPicture(*file);
    if (in.flag("additive") == true) node.setBlend(Blend::Additive);
}

void applyMenuItem(MenuItem& item, LayoutAttributes& in) {
    if (auto* image = as<MenuItemImage>(&item)) {
        if (auto* frame = in.text("frame")) image->setNormalPicture(*frame);
        if (auto* frame = in.text("pressedFrame")) image->setSelectedPicture(*frame);
        if (auto* frame = in.text("disabledFrame")) image->setDisabledPicture(*frame);
    }
    if (auto enabled = in.flag("enabled")) item.setEnabled(*enabled);
    if (auto zooms = in.flag("zoom")) item.setZoomsOnPress(*zooms);
    if (const auto& handler = in.handler()) {
        item.setHandler([handler](Object* sender) { handler(sender, ControlEvent::TouchUpInside); });
    }
}

void applyLayer(Layer& layer, LayoutAttributes& in) {
    const bool hasOwnSize = as<ControlButton>(&layer) || layer.size() != windowSize();
    if (!hasOwnSize) layer.setSize(in.parentSize());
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

void applyButton(ControlButton& button, LayoutAttributes& in) {
    if (auto* frame = in.text("frame")) button.setBackgroundForState(*frame, ControlState::Normal);
    if (auto* frame = in.text("pressedFrame"))
        button.setBackgroundForState(*frame, ControlState::Highlighted);
    if (auto* frame = in.text("disabledFrame")) button.setBackgroundForState(*frame, ControlState::Disabled);
    if (auto* frame = in.text("selectedFrame")) button.setBackgroundForState(*frame, ControlState::Selected);
    if (auto* icon = in.text("icon")) button.setIcon(create<Sprite>(*icon));

    Label& title = *button.titleLabel();
    applyFont(title, in);
    button.setTitleFont(title.fontName(), title.fontSize());
    if (auto color = in.color("titleColor")) button.setTitleColorForState(*color, ControlState::Normal);
    if (auto color = in.color("disabledTitleColor"))
        button.setTitleColorForState(*color, ControlState::Disabled);
    if (auto offset = in.point("titleOffset")) button.setTitleOffset(*offset);
    if (auto margin = in.number("titleMargin")) button.setTitleMargin(*margin);
    if (auto* text = in.text("title")) button.setTitle(*text);

    if (auto enabled = in.flag("enabled")) button.setEnabled(*enabled);
    if (auto zooms = in.flag("zoom")) button.setZoomsOnPress(*zooms);
    const int events = in.integer("events").value_or(static_cast<int>(ControlEvent::TouchUpInside));
    for (const auto event :
         {ControlEvent::TouchDown, ControlEvent::DragInside, ControlEvent::TouchUpInside}) {
        if (in.handler() && (events & static_cast<int>(event))) button.addHandler(in.handler(), event);
    }
}

void applyScrollView(ScrollView& view, LayoutAttributes& in) {
    if (auto direction = in.choice("direction", {"horizontal", "vertical", "both"})) {
        view.setDirection(static_cast<ScrollDirection>(*direction));
    }
    if (auto bounces = in.flag("bounces")) view.setBounces(*bounces);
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
    library.addClass<Menu>();
    library.addClass<MenuItem>();
    library.addClass<MenuItemImage>();
    library.addClass<ControlButton>();
    library.addClass<ScrollView>();

    // What gives a node a size of its own comes before the size in the file, and a text after its font.
    library.addAttributes(applyPicture);
    library.addAttributes(applyMenuItem);
    library.addAttributes(applyLayer);
    library.addAttributes(applyNode);
    library.addAttributes(applySprite);
    library.addAttributes(applyLabel);
    library.addAttributes(applyButton);
    library.addAttributes(applyScrollView);
    library.addAttributes(applyBitmapLabel);
    library.addAttributes(applyText);
}

}  // namespace tarvo
