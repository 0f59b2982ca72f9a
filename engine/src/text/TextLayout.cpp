// Line breaking, alignment and the image rectangle of a label's text.
#include "text/TextLayout.h"

#include "core/Strings.h"

#include <engine/FontRasterizer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

// Breaks text into lines and derives the content size, the image size and each line's position
// from font measurements. layoutText() drives it: breakLines() splits at newlines and, when a wrap
// width is set, wrapParagraph() fills lines word by word, with fittingPrefix() finding where to
// cut an overlong word. Cuts fall in front of bytes that are not UTF-8 continuation bytes
// (10xxxxxx), which keeps characters whole. The label's y runs up and the image's runs down, so
// layoutText() converts both the shadow offset and the image rectangle.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset just past the whole UTF-8 character that starts at or after `from`.
std::size_t nextCharacterEnd(std::string_view text, std::size_t from) {
    std::size_t end = from + 1;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
    return std::min(end, text.size());
}

// Byte length of the longest prefix of whole characters measuring at most `width` (0 if even the
// first character is wider). Widths grow with the prefix: prefixes of 1, 2, 4, ... characters are
// measured until one is too wide, then the last step is halved. The cost follows the length of
// the prefix found, not of the text, so cutting a long word into lines stays linear.
std::size_t fittingPrefix(const Font& font, std::string_view text, int width) {
    if (text.empty()) return 0;
    std::vector<std::size_t> ends;  // ends of the first characters, found as far as probed
    // Finds the end of character `index` and returns the index, or that of the last character
    // when the text is shorter.
    auto probe = [&](std::size_t index) {
        while (ends.size() <= index && (ends.empty() || ends.back() < text.size())) {
            ends.push_back(nextCharacterEnd(text, ends.empty() ? 0 : ends.back()));
        }
        return std::min(index, ends.size() - 1);
    };
    auto fits = [&](std::size_t index) {
        return font.measure(text.substr(0, ends[index])) <= width;
    };
    std::size_t low = probe(0);
    if (!fits(low)) return 0;
    std::size_t high = low;
    do {
        low = high;
        high = probe(2 * low + 1);
        if (high == low) return ends[low];  // the whole text fits
    } while (fits(high));
    // ends[low] fits, ends[high] does not.
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return ends[low];
}

// Greedy word wrap: words join the line while it fits; the space a line breaks at is dropped;
// a word wider than a whole line is cut between characters (one character at least per line).
void wrapParagraph(const Font& font, std::string_view paragraph, int width,
                   std::vector<std::string>& lines) {
    std::optional<std::string> line;
    for (std::string_view word : split(paragraph, ' ')) {
        if (line) {
            std::string joined = *line + ' ' + std::string(word);
            if (font.measure(joined) <= width) {
                line = std::move(joined);
                continue;
            }
            lines.push_back(std::move(*line));
        }
        while (!word.empty()) {
            const std::size_t cut =
                std::max(fittingPrefix(font, word, width), nextCharacterEnd(word, 0));
            if (cut >= word.size()) break;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line = std::string(word);
    }
    lines.push_back(std::move(line).value_or(std::string()));
}

std::vector<std::string> breakLines(const Font& font, std::string_view text, int wrapWidth) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n')) {
        if (wrapWidth > 0) {
            wrapParagraph(font, paragraph, wrapWidth, lines);
        } else {
            lines.emplace_back(paragraph);
        }
    }
    return lines;
}

int alignedX(TextAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Center:
            // Negative for a line wider than its box, which then overhangs both sides: (100 - 120)
            // / 2 = -10.
            return (boxWidth - lineWidth) / 2;
        case TextAlignment::Right:
            return boxWidth - lineWidth;
    }
    return 0;
}

int ceilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

TextLayout layoutText(const LabelOptions& options, const Font* plain, const Font* outlined) {
    TextLayout layout;
    // Negative dimensions count as 0, which below means that the text decides that side.
    const Size dimensions{std::max(options.dimensions.width, 0.0f),
                          std::max(options.dimensions.height, 0.0f)};
    layout.contentSize = dimensions;
    if (plain == nullptr) return layout;

    const int outline = outlined != nullptr ? options.outlineWidth : 0;
    // The stroke font does the measuring when there is one, so line widths are those of the text
    // that is painted widest.
    const Font& measuring = outlined != nullptr ? *outlined : *plain;
    // A width of 0.5 would truncate to 0, which breakLines() takes as "do not wrap", hence the
    // minimum of 1.
    const int wrapWidth =
        dimensions.width > 0 ? std::max(1, static_cast<int>(dimensions.width)) : 0;
    // breakLines() returns one empty line for empty text, which would give the label a line's
    // height; an empty label gets none.
    const std::vector<std::string> texts = options.text.empty()
                                               ? std::vector<std::string>()
                                               : breakLines(measuring, options.text, wrapWidth);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& text : texts) {
        widths.push_back(text.empty() ? 0 : measuring.measure(text));
        widest = std::max(widest, widths.back());
    }
    const int boxHeight = plain->height() + 2 * outline;
    const int advance = plain->lineSkip() + 2 * outline;
    // The last line adds its box height, the others the full advance. With height 20, line skip 24
    // and outline 2, three lines take 2 * 28 + 24 = 80. The sum is made in double because many
    // lines could overflow an int.
    const double textHeight =
        texts.empty() ? 0.0 : static_cast<double>(texts.size() - 1) * advance + boxHeight;
    layout.contentSize = {
        dimensions.width > 0 ? dimensions.width : static_cast<float>(widest),
        dimensions.height > 0 ? dimensions.height : static_cast<float>(textHeight)};

    // The shadow grows the image on the side it falls, so it is never cut off.
    if (options.shadow) {
        layout.shadowX = static_cast<int>(std::lround(options.shadow->offset.x));
        // Negated because the label's y runs up and the image's down: an offset of (2, -3) becomes
        // shadowX 2 and shadowY 3.
        layout.shadowY = -static_cast<int>(std::lround(options.shadow->offset.y));
    }
    const int left = std::max(0, -layout.shadowX);
    const int top = std::max(0, -layout.shadowY);
    const int boxWidth = ceilToInt(layout.contentSize.width);
    layout.outline = outline;
    layout.imageWidth = std::min(boxWidth + std::abs(layout.shadowX), kMaxTextImageSide);
    layout.imageHeight = std::min(ceilToInt(layout.contentSize.height) + std::abs(layout.shadowY),
                                  kMaxTextImageSide);
    // With no area to paint, the layout keeps its content size but has no image and no lines.
    if (boxWidth == 0 || layout.contentSize.height <= 0) {
        layout.imageWidth = layout.imageHeight = 0;
        return layout;
    }
    // The origin is the lower left corner, worked out from the top so that clipping cuts the
    // bottom. Content 50 high with shadowY 3 makes an image of 53 at y = -3; content 3000 high
    // without a shadow starts at y = 952.
    layout.imageRect = {
        {static_cast<float>(-left),
         layout.contentSize.height + static_cast<float>(top - layout.imageHeight)},
        {static_cast<float>(layout.imageWidth), static_cast<float>(layout.imageHeight)}};

    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Computed in 64 bits, since the line index times the advance could overflow an int before
        // the test below stops the loop.
        const std::int64_t y = top + static_cast<std::int64_t>(i) * advance;
        if (y >= layout.imageHeight) break;
        // A blank line needs no entry; the lines after it keep their place because y comes from
        // the index.
        if (texts[i].empty()) continue;
        std::string text = texts[i];
        // Never ask the rasterizer for a line wider than any image can be.
        if (widths[i] > kMaxTextImageSide)
            text.resize(fittingPrefix(measuring, text, kMaxTextImageSide));
        layout.lines.push_back({std::move(text),
                                left + alignedX(options.alignment, boxWidth, widths[i]),
                                static_cast<int>(y)});
    }
    return layout;
}

}  // namespace engine
