/*
 * Strips the colour tags, breaks the visible text into byte ranges, trims those ranges to the box
 * and only then builds the lines with their colours. The ranges index one string that Lay owns, so
 * shortening a line moves an offset and leaves the text and the colour runs alone. Breaks and cuts
 * both measure the candidate line whole, with the same tolerance, which keeps them in step with
 * the widths reported at the end.
 */
#include "platform/canvas/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/TextMeasure.h"

namespace platform {

namespace {

// A hundredth of a unit over is rounding, not overflow.
constexpr float kSlack = 0.01f;

// A half-open byte range of the visible text. The ellipsis is a flag because it is not part of
// that text, so the offsets stay valid for the colour runs.
struct Span {
    size_t begin = 0;
    size_t end = 0;
    bool ellipsis = false;
};

// UTF-8 bytes after a character's first have the form 10xxxxxx: in C3 A9 the second byte masks to
// 80, the first to C0.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

size_t NextCharacter(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && IsContinuation(text[at])) ++at;
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(text[at])) --at;
    return at;
}

class Layouter {
public:
    Layouter(std::string_view whole, float fontSize, Vector2 box) : whole_(whole), size_(fontSize), box_(box) {}

    float Width(const Span& span) const {
        std::string line(whole_.substr(span.begin, span.end - span.begin));
        if (span.ellipsis) line += TextLayout::Ellipsis;
        return TextMeasure::Measure(line, size_).x;
    }
    bool Fits(const Span& span) const { return Width(span) <= box_.x + kSlack; }

    // Greedy breaks of one paragraph [begin, end): each line takes the words that fit.
    void Wrap(size_t begin, size_t end, std::vector<Span>& lines, bool& brokeWord) const {
        size_t start = begin;
        while (true) {
            while (start < end && whole_[start] == ' ') ++start;
            if (start >= end) {
                // A blank paragraph still takes a line. The last line ending before begin means
                // this paragraph has none yet; otherwise only trailing spaces were left, and they
                // add nothing.
                if (lines.empty() || lines.back().end < begin) lines.push_back({begin, begin});
                return;
            }
            size_t lineEnd = start;
            size_t at = start;
            while (at < end) {
                // The spaces before a word are measured with it, so a word that does not fit
                // leaves them behind, and the next line skips them. At 10 units a character and a
                // width of 50, "one two three" breaks into "one", "two", "three".
                size_t wordEnd = at;
                while (wordEnd < end && whole_[wordEnd] == ' ') ++wordEnd;
                while (wordEnd < end && whole_[wordEnd] != ' ') ++wordEnd;
                if (!Fits({start, wordEnd})) break;
                lineEnd = wordEnd;
                at = wordEnd;
            }
            if (lineEnd == start) {
                // The first word alone is wider than the box: as many of its characters as fit,
                // at least one so that the layout moves on.
                size_t cut = NextCharacter(whole_, start);
                while (cut < end && whole_[cut] != ' ' && Fits({start, NextCharacter(whole_, cut)}))
                    cut = NextCharacter(whole_, cut);
                lineEnd = cut;
                brokeWord = true;
            }
            lines.push_back({start, lineEnd});
            start = lineEnd;
            if (start >= end) return;
        }
    }

    // Cuts the line's last characters until it fits, with the ellipsis when asked.
    bool CutToWidth(Span& span, bool ellipsis) const {
        // The flag is set before measuring so that the ellipsis takes its share of the width. At
        // 10 units a character and a width of 45, "three" becomes "thr" plus the ellipsis, 40
        // wide. An emptied range ends the cutting even if the ellipsis alone is too wide.
        if (ellipsis) span.ellipsis = true;
        if (Fits(span)) return ellipsis;
        while (span.end > span.begin && !Fits(span)) span.end = PreviousCharacter(whole_, span.end);
        while (span.end > span.begin && whole_[span.end - 1] == ' ') --span.end;
        return true;
    }

private:
    // A view of the caller's string, which must outlive the layouter and stay unchanged while it
    // is used.
    std::string_view whole_;
    float size_;
    Vector2 box_;
};

// The colour runs of [begin, end) of the whole visible text.
std::vector<RichTextRun> RunsOf(const std::vector<RichTextRun>& runs, size_t begin, size_t end) {
    // Walks the runs with `at` as each one's offset in the whole text and keeps the overlaps: [1,
    // 4) of "ab" and "cde" gives "b" and "cd".
    std::vector<RichTextRun> out;
    size_t at = 0;
    for (const RichTextRun& run : runs) {
        const size_t runEnd = at + run.text.size();
        const size_t from = std::max(at, begin);
        const size_t to = std::min(runEnd, end);
        if (from < to) out.push_back({run.text.substr(from - at, to - from), run.color});
        at = runEnd;
        if (at >= end) break;
    }
    return out;
}

}  // namespace

bool TextLayoutResult::FitsIn(Vector2 box) const { return width <= box.x + kSlack && height <= box.y + kSlack; }

TextLayoutResult TextLayout::Lay(std::string_view text, float fontSize, Vector2 box, bool wrap,
                                 TextOverflowModes overflow) {
    std::vector<RichTextRun> runs =
        RichTextRuns::HasTags(text) ? RichTextRuns::Split(text) : std::vector<RichTextRun>{{std::string(text), {}}};
    std::string whole;
    for (const RichTextRun& run : runs) whole += run.text;
    if (whole.size() > MaxCharacters) {
        // The limit counts bytes. If the first dropped byte is a continuation, the end moves back
        // to that character's first byte, so no character is split.
        size_t end = MaxCharacters;
        while (end > 0 && IsContinuation(whole[end])) --end;
        whole.resize(end);
    }

    TextLayoutResult result;
    result.lineHeight = TextMeasure::Measure("", fontSize).y;
    const Layouter layouter(whole, fontSize, box);
    std::vector<Span> spans;
    size_t begin = 0;
    // The comparison includes the size itself, so an empty text gives one empty line and a final
    // '\n' opens another.
    while (begin <= whole.size()) {
        size_t end = whole.find('\n', begin);
        if (end == std::string::npos) end = whole.size();
        // A box of no width has no lines to wrap to.
        if (wrap && box.x > 0.0f)
            layouter.Wrap(begin, end, spans, result.brokeWord);
        else
            spans.push_back({begin, end});
        begin = end + 1;
    }

    if (overflow != TextOverflowModes::Overflow) {
        const bool ellipsis = overflow == TextOverflowModes::Ellipsis;
        const float rows = result.lineHeight > 0.0f ? std::floor((box.y + kSlack) / result.lineHeight) : 1.0f;
        const size_t kept = static_cast<size_t>(std::max(1.0f, rows));
        if (spans.size() > kept) {
            spans.resize(kept);
            // Lines were dropped here, so the last one kept gets the ellipsis even when its own
            // text fits.
            layouter.CutToWidth(spans.back(), ellipsis);
            result.cut = true;
        }
        for (Span& span : spans)
            if (!layouter.Fits(span)) result.cut = layouter.CutToWidth(span, ellipsis) || result.cut;
    }

    for (const Span& span : spans) {
        TextLine line;
        line.text = whole.substr(span.begin, span.end - span.begin);
        line.runs = RunsOf(runs, span.begin, span.end);
        if (span.ellipsis) {
            line.text += Ellipsis;
            if (line.runs.empty())
                line.runs.push_back({std::string(Ellipsis), {}});
            else
                line.runs.back().text += Ellipsis;
        }
        line.width = TextMeasure::Measure(line.text, fontSize).x;
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
    }
    result.height = result.lineHeight * static_cast<float>(result.lines.size());
    return result;
}

}  // namespace platform
