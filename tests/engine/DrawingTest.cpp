/*
 * Draws small scenes into memory and compares the resulting pixels with pictures written as
 * letters. A test adds nodes under one root, then a shot runs a whole frame over that root and
 * hands back the image, which is turned into rows of letters or measured by the box around its
 * ink. Text tests also look at line breaks, label sizes and the count of rasterised texts. One
 * test repeats the drawing in a real window and expects the same picture.
 */
#include <SDL.h>

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextPicture.h"
#include "engine/render/Typeface.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/PackageFixture.h"

namespace tarvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Rows = std::vector<std::string>;

// Small pictures are written as rows of letters, the top row first.
constexpr std::pair<char, Color> kPalette[] = {
    {'.', kBlack},      {'w', kWhite},        {'r', {255, 0, 0}},     {'g', {0, 255, 0}},
    {'b', {0, 0, 255}}, {'y', {255, 255, 0}}, {'h', {128, 128, 128}}, {' ', kTransparent},
};

// The first row sets the width, so no row may be shorter than it. A letter that is not in the
// palette leaves its pixel as the new image had it.
Image imageOf(const Rows& rows) {
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (const auto& [letter, color] : kPalette) {
                if (letter == rows[y][x]) image.at(x, y) = color;
            }
        }
    }
    return image;
}

// The match is exact: a colour even one step away from the palette stays '?', which no expected
// row contains, so a slightly wrong shade fails the test.
Rows rowsOf(const Image& image) {
    Rows rows(image.height, std::string(image.width, '?'));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (const auto& [letter, color] : kPalette) {
                if (color == image.at(x, y)) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

// The box around everything that is not black, with y upwards.
Rect inkOf(const Image& image) {
    // The box starts inside out, so that the first inked pixel sets all its sides. If there is no
    // ink it stays so, and the size comes out negative.
    PixelBox box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == kBlack) continue;
            // Right and bottom lie one past the last pixel. Rows are visited downwards, so the
            // newest y always gives the bottom without a max.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    // Image rows count from the top and points from the bottom: ink in rows 0 and 1 of a picture 5
    // high has bottom 2, hence y = 5 - 2 = 3.
    return {{box.left, image.height - box.bottom}, {box.right - box.left, box.bottom - box.top}};
}

class Drawing : public PackageFixture {
protected:
    Drawing() { Renderer::shared().useMemory(); }

    // Puts the node's lower left corner at the frame's.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        m_root->addChild(node);
        return node;
    }

    template <class T>
    T* addPicture(const Rows& rows) {
        // The number of children names the file, so pictures added one after another get files of
        // their own: 0.png, then 1.png. The file must be written before the node is created from
        // its path.
        const std::string path = fmt::format("{}{}.png", m_folder, m_root->children().size());
        imageOf(rows).savePng(path);
        return add<T>(path);
    }

    // The window is measured in points and the target in pixels: 300 by 100 at a scale of 1.7
    // gives a picture of 510 by 170. Nodes are visited as they stand, with no tick of the stage.
    Image shot(Size window, float pixelsPerPoint = 1) {
        Renderer& renderer = Renderer::shared();
        renderer.beginFrame({window.width * pixelsPerPoint, window.height * pixelsPerPoint}, window);
        m_root->visit(renderer, {});
        renderer.endFrame();
        return renderer.picture();
    }

    Rows seen(int width, int height) { return rowsOf(shot({width, height})); }

    // Created after the base class has relaunched the engine, so the root belongs to the fresh
    // one.
    Node* m_root = create<Node>();
};

TEST_F(Drawing, ASpriteIsFlippedTurnedCutAndTiled) {
    auto* sprite = addPicture<Sprite>({"rg", "bw"});
    EXPECT_THAT(seen(3, 3), ElementsAre("...", "rg.", "bw."));
    sprite->setFlipX(true);
    EXPECT_THAT(seen(2, 2), ElementsAre("gr", "wb"));
    sprite->setFlipX(false);
    sprite->setFlipY(true);
    EXPECT_THAT(seen(2, 2), ElementsAre("bw", "rg"));
    sprite->setFlipY(false);

    // The cut starts at the second column and reaches beyond the 2 by 2 picture. What lies outside
    // stays empty at first, and with repeating on it wraps round: columns g, r, g, r and rows 0,
    // 1, 0.
    sprite->setTextureRect({{1, 0}, {4, 3}});
    EXPECT_THAT(seen(4, 3), ElementsAre("g...", "w...", "...."));
    sprite->setRepeating(true);
    EXPECT_THAT(seen(4, 3), ElementsAre("grgr", "wbwb", "grgr"));

    // Setting the frame it already has undoes the cut, so the turn is applied to the whole
    // picture.
    sprite->setFrame(sprite->frame());
    sprite->centerIn({2, 2});
    sprite->setRotation(90);
    // A positive angle turns clockwise: the left column, read upwards as b, r, becomes the top
    // row.
    EXPECT_THAT(seen(2, 2), ElementsAre("br", "wg"));
}

TEST_F(Drawing, ASpriteBetweenPixelsStaysSharp) {
    addPicture<Sprite>({"rg"})->setPosition({0.7, 0.2});
    // The position (0.7, 0.2) is drawn as (1, 0); spread over neighbouring pixels, the colours
    // would match no letter.
    EXPECT_THAT(seen(4, 2), ElementsAre("....", ".rg."));
}

TEST_F(Drawing, ColourTintsAndBlendsCoverOrAdd) {
    add<ColorLayer>(Color{255, 0, 0}, Size{2, 1});
    auto* sprite = addPicture<Sprite>({"w "});
    sprite->setColor({0, 255, 0});
    EXPECT_THAT(seen(2, 1), ElementsAre("gr"));
    sprite->setBlend(Blend::Additive);
    // Green added to red gives yellow, and the transparent pixel adds nothing, so red stays.
    EXPECT_THAT(seen(2, 1), ElementsAre("yr"));
}

TEST_F(Drawing, ScalingIsSmoothAndLeavesNoDarkFringe) {
    add<ColorLayer>(kWhite);
    addPicture<Sprite>({"   ", " r ", "   "})->setScale(5);
    const Image image = shot({15, 15});
    // The white ground and the red dot both have full red, so any pixel with less of it would have
    // taken darkness from the transparent pixels around the dot.
    EXPECT_THAT(image.pixels, Each(testing::Field(&Color::r, 255)));
    // The dot covers x 5 to 9 once enlarged. Green falling from 4 through 5 to 6 shows a gradual
    // edge instead of a step.
    EXPECT_LT(image.at(6, 7).g, image.at(5, 7).g);
    EXPECT_LT(image.at(5, 7).g, image.at(4, 7).g);
}

TEST_F(Drawing, APictureDrawnSmallShowsTheAverageOfItsPixels) {
    // Each pixel drawn stands for a block of 4 by 4 with rows "w..w", half white and half black,
    // hence 'h'. Sampling only around a block's middle would give black.
    addPicture<Sprite>(Rows(4, "w..ww..w"))->setScale(0.25);
    EXPECT_THAT(seen(2, 1), ElementsAre("hh"));
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    auto* slice = addPicture<NineSlice>({"rwwwg", "wwwww", "wwwww", "wwwww", "bwwwy"});
    // The rectangle is the part that stretches, from 2 to 3 on both axes, which leaves borders 2
    // wide. At 8 by 6 the middle grows to 4 by 2 and the corner pixels stay single.
    slice->setCapInsets({{2, 2}, {1, 1}});
    slice->setSize({8, 6});
    EXPECT_THAT(seen(8, 6),
                ElementsAre("rwwwwwwg", "wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww", "bwwwwwwy"));
}

TEST_F(Drawing, ATranslucentNineSliceHasNoSeamsAtAnyAngleOrSize) {
    auto* slice = addPicture<NineSlice>(Rows(30, std::string(30, 'w')));
    slice->setOpacity(128);
    for (const Size size : {Size{41.5, 33}, {17, 15}}) {
        for (const float degrees : {0.0F, 33.0F, 45.0F}) {
            slice->setSize(size);
            slice->centerIn({30, 30});
            slice->setScale(3.3F);
            slice->setRotation(degrees);
            // White at opacity 128 over black is exactly 'h'. Pieces that overlapped would be
            // lighter and a gap darker, and neither has a letter. Even 17 by 15, enlarged 3.3
            // times, is 49.5 high and so covers the window's diagonal of about 42.4 at any angle.
            EXPECT_THAT(seen(30, 30), Each(std::string(30, 'h'))) << degrees;
        }
    }
}

TEST_F(Drawing, AProgressBarRevealsItsPictureFromTheLeft) {
    auto* bar = addPicture<ProgressBar>({"rgbw"});
    // Half of four pixels is two. Values above 100 show the whole picture; negative ones and NAN
    // show none of it.
    const std::pair<float, const char*> cases[] = {
        {50, "rg..."}, {250, "rgbw."}, {-5, "....."}, {NAN, "....."}};
    for (const auto& [percentage, row] : cases) {
        bar->setPercentage(percentage);
        EXPECT_THAT(seen(5, 1), ElementsAre(row));
    }
}

TEST_F(Drawing, AClippingNodeShowsEitherSideOfItsStencilAndItsBorder) {
    auto* stencil = create<DrawNode>();
    // The border reaches one point out on every side, so the 2 by 1 polygon lets through an area
    // of 4 by 3.
    stencil->drawPolygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, kWhite, 1, kWhite);
    stencil->setPosition({2, 2});
    auto* clipper = add<ClippingNode>(stencil);
    clipper->addChild(create<ColorLayer>(Color{.a = 128}));
    EXPECT_THAT(seen(6, 5), ElementsAre("......", ".hhhh.", ".hhhh.", ".hhhh.", "......"));
    clipper->setInverted(true);
    EXPECT_THAT(seen(6, 5), ElementsAre("hhhhhh", "h....h", "h....h", "h....h", "hhhhhh"));
    // An empty stencil covers nothing, so the inverted node shows its child everywhere.
    clipper->setStencil(create<DrawNode>());
    EXPECT_THAT(seen(6, 5), Each("hhhhhh"));
}

TEST_F(Drawing, ScissorsNestAndFollowTheViewsScale) {
    Renderer& renderer = Renderer::shared();
    // Eight pixels for four points make a scale of 2, and scissors are given in points.
    renderer.beginFrame({8, 2}, {4, 1});
    renderer.pushScissor({{1, 0}, {2, 1}});
    renderer.fillRect({{}, {9, 9}}, {255, 0, 0});
    // Nested scissors intersect: x 2 to 11 within 1 to 3 leaves 2 to 3, which is pixels 4 and 5,
    // and the height of 0.5 leaves only the bottom row.
    renderer.pushScissor({{2, 0}, {9, 0.5}});
    renderer.fillRect({{}, {9, 9}}, kWhite);
    renderer.popScissor();
    renderer.popScissor();
    renderer.endFrame();
    EXPECT_THAT(rowsOf(renderer.picture()), ElementsAre("..rrrr..", "..rrww.."));
}

TEST_F(Drawing, AWindowShowsWhatAScreenshotDoesAndItsTexturesOutliveIt) {
    add<ColorLayer>(Color{0, 0, 255}, Size{3, 1});
    addPicture<Sprite>({"rg", " w"});
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 4, 2, 0);
    Image shown(4, 2);
    // The second round takes the same window again, so textures from the first must still be
    // drawable.
    for (int launches = 0; launches < 2; ++launches) {
        ASSERT_TRUE(Renderer::shared().useWindow(window));
        shot({4, 2});
        // The 16 is the length of a row in bytes, 4 pixels of 4 bytes each.
        SDL_RenderReadPixels(SDL_GetRenderer(window), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                             16);
        EXPECT_THAT(rowsOf(shown), ElementsAre("rg..", "bwb."));
    }
    // Drawing moves back to memory before the window goes away, and the same sprites must still
    // show their pictures.
    Renderer::shared().useMemory();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(seen(4, 2), rowsOf(shown));
}

TEST_F(Drawing, ABitmapLabelSetsItsGlyphsAndSkipsThoseItLacks) {
    imageOf({"rrg"}).savePng(m_folder + "digits.png");
    write("digits.fnt", R"({"texture": "digits.png", "lineHeight": 1, "glyphs": {
        "-": {"rect": [0, 0, 2, 1], "advance": 3}, "1": {"rect": [2, 0, 1, 1], "advance": 2}}})");
    // The unknown x takes no room. The advances put the glyphs at 0, 3 and 5, and the last one
    // counts by its own width of 1 and not its advance, so the label is 6 wide.
    EXPECT_EQ(add<BitmapLabel>("-1x1", "digits.fnt")->size(), Size(6, 1));
    EXPECT_THAT(seen(7, 1), ElementsAre("rr.g.g."));
}

TEST_F(Drawing, TextWrapsBetweenWordsAndBetweenCjkCharacters) {
    Typeface& face = Typeface::shared();
    // A case's width is that of a sample text, so the box holds just that much whatever the
    // typeface measures. A character wider than the box still gets a line, numbers stay whole, and
    // a comma pulls the character before it down with it.
    const struct {
        const char* text;
        const char* widthOf;
        Rows lines;
    } cases[] = {
        {"one two  three", "one two", {"one two", "three"}},
        {"one\r\n\ntwo", "one two", {"one", "", "two"}},
        {"a nnnnnnn", "nnn", {"a", "nnn", "nnn", "n"}},
        {"天下大势分久必合", "天下大", {"天下大", "势分久", "必合"}},
        {"天下大，势「分」", "天下大", {"天下", "大，势", "「分」"}},
        {"得到100金", "得到1", {"得到", "100", "金"}},
        {"天下", "i", {"天", "下"}},
        // A short name in corner brackets is kept whole; a quoted sentence or an unclosed bracket is not.
        {"请点击「布阵」。", "请点击「布", {"请点击", "「布阵」。"}},
        {"請點擊「佈陣」吧", "請點擊「佈", {"請點擊", "「佈陣」吧"}},
        {"『主城』天下", "『主城』", {"『主城』", "天下"}},
        {"「ホーム」を", "「ホー", {"「ホー", "ム」を"}},
        {"天天「一二三四五六七八」", "「一二三四五六七八」", {"天天", "「一二三四五六七八」"}},
        {"天「一二三四五六七八九」", "天「一二三", {"天「一二三", "四五六七八", "九」"}},
        {"天「一二三四五六七八", "天「一二三", {"天「一二三", "四五六七八"}},
    };
    for (const auto& each : cases) {
        Rows lines;
        // Widths from the typeface are for a font size of 1, so they are multiplied by the same 20
        // that the text is wrapped at.
        const TextLayout layout = wrapText(each.text, 20, face.width(each.widthOf) * 20);
        for (const TextLayout::Line& line : layout.lines) lines.push_back(line.text);
        EXPECT_THAT(lines, ElementsAreArray(each.lines));
    }
}

TEST_F(Drawing, ALabelShrinksIntoItsBoxAndTellsWhenItCannot) {
    auto* label = add<Label>("Strengthen", "", 24, Size{80, 60});
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_LT(label->shownFontSize(), 24);
    EXPECT_FALSE(label->overflows());
    label->setString("OK");
    // Shrinking starts again from the size asked for with each new text, so a short one returns to
    // 24.
    EXPECT_EQ(label->shownFontSize(), 24);
    label->setString(std::string(300, 'w'));
    EXPECT_TRUE(label->overflows());
    EXPECT_EQ(label->size(), Size(80, 60));

    label->setDimensions({});
    // Without a box the label takes its text's size, and the maximum width alone makes it shrink.
    label->setMaxWidth(80);
    EXPECT_TRUE(label->overflows());
    label->setString("Strengthen");
    EXPECT_NEAR(label->size().width, 80, 0.01);
    EXPECT_FALSE(label->overflows());
}

TEST_F(Drawing, ALabelsInkLiesWhereItWasMeasuredAndAlignedAtEveryScale) {
    auto* label = add<Label>("Hall of Heroes 国", "Helvetica-Bold", 20);
    // The natural size has to be taken before the box is set, since size() then gives the box.
    const Size text = label->size();
    label->setDimensions({300, 100});
    const std::tuple<HAlign, VAlign, Point> cases[] = {
        {HAlign::Left, VAlign::Bottom, text.center()},
        {HAlign::Center, VAlign::Center, {150, 50}},
        {HAlign::Right, VAlign::Top, Point{300, 100} - text.center()},
    };
    for (const auto& [horizontal, vertical, centre] : cases) {
        label->setHorizontalAlignment(horizontal);
        label->setVerticalAlignment(vertical);
        for (const float scale : {1.0F, 1.7F}) {
            const Rect ink = inkOf(shot({300, 100}, scale));
            // The ink is measured in pixels and divided by the scale, so both scales are held to
            // the same tolerance in points.
            EXPECT_LT((ink.center() * (1 / scale) - centre).length(), 2);
            EXPECT_NEAR(ink.size.width / scale, text.width, 5);
        }
    }
}

TEST_F(Drawing, AnOutlineSurroundsTheLettersAndATextureRectCutsThem) {
    auto* label = add<Label>("国国国国", "", 20);
    label->setPosition({10, 10});
    const Rect plain = inkOf(shot({100, 50}));
    label->setOutline({255, 0, 0}, 2);
    // An outline of 2 widens the ink by 2 on each side, which makes 4 in both directions.
    EXPECT_EQ(inkOf(shot({100, 50})).size, Size(plain.size.width + 4, plain.size.height + 4));

    label->setTextureRect({{10, 0}, {40, label->size().height}});
    const Rect cut = inkOf(shot({100, 50}));
    EXPECT_EQ(label->size().width, 40);
    EXPECT_EQ(cut.minX(), 10);
    EXPECT_EQ(cut.maxX(), 50);
}

TEST_F(Drawing, TextIsRasterisedOnlyWhenItsPixelsAreNewAndWanted) {
    const TextCache& cache = TextCache::shared();
    auto* label = add<Label>("Gold");
    // Colour is no part of the rasterised picture, so both labels with this text share one.
    add<Label>("Gold")->setColor({255, 0, 0});
    add<Label>("Out of sight")->setX(500);
    Renderer::shared().useNone();
    shot({50, 50});
    // With no output chosen, a frame passes without rasterising any text.
    EXPECT_EQ(cache.rasterised(), 0);

    Renderer::shared().useMemory();
    for (const float scale : {1.0F, 1.0F, 1.1F, 1.2F, 1.3F}) {
        label->setString("Gold");
        label->setScale(scale);
        shot({50, 50});
    }
    // While the scale changes from frame to frame the first picture is reused, and the label off
    // the frame is never rasterised.
    EXPECT_EQ(cache.rasterised(), 1);
    shot({50, 50});
    EXPECT_EQ(cache.rasterised(), 2) << "at rest, the scaled label gets a sharp picture";
}

}  // namespace
}  // namespace tarvo
