// A label whose font cannot be had: one warning naming the file, a label that draws nothing.
#include "TextFixture.h"

namespace text_test {
namespace {

using engine::Label;
using engine::Size;

using LabelFailureTest = TextTest;

// Two labels of the font, changed and drawn: none of it draws, and only the first warns.
void useBrokenFont(const std::string& font) {
    // One recorder serves both passes, so the final check covers the draws of both labels.
    RecordingRenderer renderer;
    for (int i = 0; i < 2; ++i) {
        Label* broken = Label::create({.text = "Loading.",
                                       .font = font,
                                       .fontSize = 100,
                                       .dimensions = {200, 50},
                                       .outlineWidth = 5});
        // A failed ASSERT leaves this helper alone; the calling test still goes on to check its
        // warnings.
        ASSERT_NE(broken, nullptr);
        EXPECT_FALSE(broken->hasFont());
        // With both dimensions given, the box needs no font to be known, and the outline of 5 does
        // not widen it.
        EXPECT_EQ(broken->contentSize(), (Size{200, 50}));
        broken->setString("Loading Ad.");
        broken->enableShadow();
        broken->visit(renderer, {}, engine::kOpaque);
        EXPECT_EQ(broken->texture(), nullptr);
    }
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(LabelFailureTest, MissingFontWarnsOnceNamingItAndDrawsNothing) {
    useBrokenFont("Missing.ttf");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("Missing.ttf"), std::string::npos);
}

TEST_F(LabelFailureTest, CorruptFontWarnsOnceNamingItAndDrawsNothing) {
    for (const std::string name : {"Empty.ttf", "Garbage.ttf", "Truncated.ttf"}) {
        SCOPED_TRACE(name);
        // Warnings are expected once per font file, so the count starts afresh for each name.
        warnings_.clear();
        if (name == "Empty.ttf") writeAsset(name, "");
        if (name == "Garbage.ttf") writeAsset(name, std::string(4096, '\x7f'));
        if (name == "Truncated.ttf") {
            // The first 512 bytes of a real font give a file that begins correctly and then stops,
            // unlike the empty file and the 4096 filler bytes.
            std::ifstream in(kSystemFont, std::ios::binary);
            std::string head(512, '\0');
            in.read(head.data(), 512);
            writeAsset(name, head);
        }
        useBrokenFont(name);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(name), std::string::npos);
    }
}

TEST_F(LabelFailureTest, WithoutARasterizerLabelsKeepTheirBoxAndDrawNothing) {
    // The font file itself is good here, so the failure comes from having nothing to open it with.
    // It still has to warn once and not once per label.
    engine::FontRasterizer::install(nullptr);
    useBrokenFont(kFont);
    EXPECT_EQ(warnings_.size(), 1u);
}

}  // namespace
}  // namespace text_test
