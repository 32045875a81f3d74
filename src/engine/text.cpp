/*
 * Breaks text into lines, places them in a box and keeps the result as a paragraph for drawing.
 * The constructor and setText both go through layOut, which measures with the font's metrics times
 * the font size. Breaking works on views into the stored text, which are copied into the paragraph
 * line by line. Drawing only hands over the finished paragraph with the current colour, so a
 * change of colour needs no new layout.
 */
#include "engine/text.h"

#include <string_view>

#include "engine/engine.h"

namespace engine {
namespace {

using Measure = std::function<float(std::string_view)>;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length of the longest run of whole words that fits; of the first word when not even that does.
size_t fittingLength(std::string_view text, float room, const Measure& measure) {
    // No room means no limit, as when the box has no width of its own.
    if (room <= 0 || measure(text) <= room) return text.size();
    const auto wordEnd = [&](size_t from) { return text.find(' ', text.find_first_not_of(' ', from)); };
    size_t end = wordEnd(0);
    // The last word has no blank after it and ends the loop untested, since the whole text is
    // already known to be too wide.
    for (size_t next = wordEnd(end); next != std::string_view::npos; next = wordEnd(end)) {
        if (measure(text.substr(0, next)) > room) break;
        end = next;
    }
    return std::min(end, text.size());
}

std::vector<std::string_view> breakLines(std::string_view text, float room, const Measure& measure) {
    std::vector<std::string_view> lines;
    // The equality lets a text that is empty or ends in a line break still yield its last, empty
    // line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        // Runs at least once, so an empty line keeps its height. With room for seven equally wide
        // characters, "one two three" gives "one two", and the blank before "three" is trimmed
        // off.
        do {
            lines.push_back(rest.substr(0, fittingLength(rest, room, measure)));
            rest = trimmed(rest.substr(lines.back().size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace

Text::Text(Engine& engine, TextOptions options)
    : Object(engine), color(options.color), options_(std::move(options)) {
    moveTo(options_.at);
    layOut();
}

void Text::setText(const std::string& text, float fontSize) {
    if (text == options_.text && fontSize == options_.fontSize) return;
    options_.text = text;
    options_.fontSize = fontSize;
    layOut();
}

void Text::layOut() {
    Media& media = engine().media;
    const Measure measure = [&](std::string_view line) {
        return media.textWidth(options_.font, std::string(line)) * options_.fontSize;
    };
    const float lineHeight = media.lineHeight(options_.font) * options_.fontSize;

    Paragraph paragraph{options_.text, options_.font, options_.fontSize};
    Size& size = paragraph.size;
    for (std::string_view line : breakLines(options_.text, options_.width - 2 * options_.padding, measure)) {
        // Blanks at the ends would push a centred line off its centre.
        if (options_.align == Align::Center) line = trimmed(line);
        const Rect box{0, size.height, measure(line), size.height + lineHeight};
        paragraph.lines.push_back({std::string(line), box});
        size = {std::max(size.width, box.right), box.bottom};
    }
    if (options_.width > 0) size.width = options_.width;
    // Negative when the lines are taller than the box: 60 in a box of 40 gives -20, and the lines
    // move up by 10, sticking out equally above and below.
    const float spare = options_.height > 0 ? options_.height - size.height : 0;
    size.height += spare;

    const float share =
        options_.align == Align::Center ? 0.5F : static_cast<float>(options_.align == Align::Right);
    for (auto& line : paragraph.lines) {
        // Share runs from the left edge to the right one. With a width of 100, a padding of 10 and
        // a line of 40, left is 10, right is 50 and centre is 30.
        const float left =
            std::lerp(options_.padding, size.width - options_.padding - line.box.width(), share);
        line.box = Matrix::translation({left, spare / 2})(line.box);
    }
    paragraph_ = std::make_shared<const Paragraph>(std::move(paragraph));
}

void Text::draw(Frame& frame, const Placement& placement) const {
    drawLook(frame, placement, TextLook{paragraph_, color});
}

// Continuation bytes have the form 10xxxxxx. They go first, then the byte that leads them.
void dropLastCharacter(std::string& text) {
    const auto continuesCharacter = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
    };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
