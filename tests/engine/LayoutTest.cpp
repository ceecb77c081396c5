/*
 * Writes small layout files, reads them through the library and checks the resulting node tree or
 * the one line logged on failure. Two layer classes stand for a file that is included and the one
 * that includes it. They bind members of the same name, which shows whose field a node ends up in.
 */
#include "engine/layout/LayoutLayer.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "tests/engine/PackageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The face is a required member, so the callback uses it without a check. That relies on members
// being bound and sizes worked out before the callback runs.
struct Card final : LayoutLayer {
    void bind(Binder& b) override { b.member("m_face", m_face); }
    void onLayoutLoaded() override { faceWidthWhenLoaded = m_face->size().width; }

    Ref<ColorLayer> m_face;
    float faceWidthWhenLoaded = 0;
};

struct Table final : LayoutLayer {
    void bind(Binder& b) override {
        b.optionalMember("m_card", m_card);
        b.optionalMember("m_face", m_face);
    }

    Ref<Card> m_card;
    Ref<Node> m_face;
};

class Layout : public PackageFixture {
protected:
    Layout() {
        LayoutLibrary::shared().addClass<Card>();
        // Both classes are registered before any file is read, as the files name them as tags.
        LayoutLibrary::shared().addClass<Table>();
        // The face style takes its colour from the red one and adds a size and a tag. The tag on
        // the card's own node overrides the style's.
        write("theme.xml", R"(<theme><style name="red" color="#ff000080" fontSize="9"/>
                              <style name="face" base="red" size="50% 10" tag="1"/></theme>)");
        write("card.ulay", R"(<Card size="40"><ColorLayer member="m_face" style="face" tag="2"/></Card>)");
    }

    Node* read(std::string_view text, Object* owner = nullptr) {
        write("test.ulay", text);
        // Every call writes the same file name, so without this a text read earlier could be
        // served again.
        LayoutLibrary::shared().forgetFiles();
        return LayoutLibrary::shared().read("test", owner, {400, 200});
    }
};

TEST_F(Layout, AnIncludeBindsItsOwnMembersAndTakesTheIncludersAttributes) {
    auto* owner = create<Table>();
    auto* table = as<Table>(read(R"(<Table><Include file="card" member="m_card" size="25%" pos="100%-30 5">
                                      <Node ownerMember="m_face"/></Include></Table>)",
                                 owner));
    ASSERT_TRUE(table && table->m_card);
    // The card's face stays with the card, and ownerMember sends the other node to the owner, so
    // the table's own field is left null.
    EXPECT_FALSE(table->m_face);
    EXPECT_EQ(owner->m_face->parent(), table->m_card);
    // Percentages refer to the 400 by 200 passed to read(): 25% gives 100 by 50, and 100%-30 gives
    // 370. The includer's size replaces the card's own 40.
    EXPECT_EQ(table->m_card->boundsInWorld(), (Rect{{370, 5}, {100, 50}}));
    // Half of 100. With the card's own width of 40 the callback would have seen 20.
    EXPECT_EQ(table->m_card->faceWidthWhenLoaded, 50);
    EXPECT_EQ(table->m_card->m_face->color(), (Color{255, 0, 0, 128}));
    EXPECT_EQ(table->m_card->m_face->tag(), 2);
}

TEST_F(Layout, AMalformedFileGivesNullAndOneLineWithFileAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node></Layer>", "test.ulay:2: Start-end tags mismatch"},
        {"<Node>\n\n<Nothing/></Node>", "test.ulay:3: Nothing is no class"},
        {R"(<Node pos="1 two"/>)", R"(pos="1 two" is malformed)"},
        {R"(<Node rotation="nan"/>)", "is malformed"},
        {R"(<Node colour="#ffffff"/>)", "has no attribute colour"},
        {R"(<Node style="blue"/>)", "unknown style blue"},
        {R"(<Node><Include file="test"/></Node>)", "nested too deeply"},
        {R"(<Node><Include file="absent"/></Node>)", "absent.ulay"},
        {R"(<Card><Node member="m_face"/></Card>)", "test.ulay has no node of the right class for m_face"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(read(text), nullptr) << text;
        // Taking the log empties it for the next case, and the matcher accepts exactly one line.
        EXPECT_THAT(std::exchange(m_log, {}), ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace tarvo
