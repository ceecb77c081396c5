/*
 * Bakes figures that are drawn once for each row of a table of looks. The fixture lays down the
 * palette, the hats and the figure; a test adds its rows before it bakes, and their cells pick a
 * part by id and a colour by name.
 */
#include "tests/bake/BakeFixture.h"

namespace tarvo::bake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

class Generals : public BakeFixture {
protected:
    Generals() {
        // A robe of red finds its line in this palette, whose base fills {robe-base} in the hat.
        // The hat cell completes the id, so low gives #hat-low.
        write("generals/looks/palette.tsv", "name\tbase\nred\t#f00\nblue\t#00f\n");
        write("generals/defs/hats.svg", R"svg(<svg><defs>
            <rect id="hat-low" y="2" width="4" height="2" fill="{robe-base}"/>
            <rect id="hat-tall" width="4" height="4" fill="{robe-base}"/></defs></svg>)svg");
        write("generals/figures/download/wj.svg",
              R"(<svg width="4" height="4"><use href="#hat-{hat}"/></svg>)");
    }

    void writeLooks(const std::string& rows) const {
        write("generals/looks/generals.tsv", "sid\that\trobe:colour\n" + rows);
    }
};

TEST_F(Generals, EachRowPicksAndColoursItsParts) {
    writeLooks("1\tlow\tred\n2\ttall\tblue\n");
    write("tutorial/figures/guide.svg",
          R"(<svg general="2" width="2" height="2"><use href="#hat-{hat}"/></svg>)");
    made();

    // The low hat starts at y 2, so the top corner stays clear.
    EXPECT_EQ(image("download/wj1.png").alphaAt(0, 0), 0u);
    EXPECT_EQ(image("download/wj1.png").at(0, 3), 0xffff0000u);
    EXPECT_EQ(image("download/wj2.png").at(0, 0), 0xff0000ffu);
    EXPECT_EQ(image("res_hd/guide.png").at(0, 0), 0xff0000ffu);
}

TEST_F(Generals, ABadRowIsNamedAndTheOthersAreStillDrawn) {
    // The hat fez is missed when the figure asks for it, the colour mauve when the palette is
    // searched, yet both faults point at the row in the table.
    writeLooks("1\tfez\tred\n2\ttall\tmauve\n3\ttall\tred\n");

    EXPECT_THAT(run().faults,
                UnorderedElementsAre(EndsWith("generals.tsv:2: download/wj1 uses the unknown #hat-fez"),
                                     EndsWith("generals.tsv:3: robe: the palette has no \"mauve\"")));
    EXPECT_EQ(image("download/wj3.png").at(0, 0), 0xffff0000u);
}

TEST_F(Generals, AFigureOfAnUnknownGeneralIsAFault) {
    write("tutorial/figures/guide.svg", R"(<svg general="9" width="2" height="2"/>)");

    EXPECT_THAT(run().faults, ElementsAre(EndsWith("guide.svg:1: general \"9\" has no look")));
}

}  // namespace
}  // namespace tarvo::bake
