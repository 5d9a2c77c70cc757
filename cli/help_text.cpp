// SPDX-License-Identifier: GPL-3.0-or-later
// The German usage text of fraktale-render, made from the option table.
#include "help_text.h"

#include <vector>

#include "engine/backgrounds.h"
#include "engine/colour_modes.h"
#include "picture/image_format.h"
#include "picture/options.h"

namespace fraktale::cli {

namespace {

// The widest line the help writes, counted in characters as characters() counts them, not in
// bytes.
constexpr std::size_t kWidth = 79;
// The column where every option's description starts; the colour-mode captions are padded to it
// too.
constexpr std::size_t kTextColumn = 24;

// Counts UTF-8 characters: every byte except a continuation byte (bit pattern 10xxxxxx) starts
// one, so "Würfel" is 7 bytes but 6 characters.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

// Fills lines up to kWidth; the first line continues after head, the others are indented.
std::string wrapped(const std::string& head, std::string_view text, std::size_t indent) {
    std::string out = head;
    // A head shorter than indent is padded out to it; a head that reaches indent or beyond puts
    // the text on the next line instead. A 12-character head with indent 24 gets 12 blanks.
    std::size_t column = characters(head);
    if (column < indent) {
        out.append(indent - column, ' ');
        column = indent;
    } else if (!head.empty()) {
        out += '\n' + std::string(indent, ' ');
        column = indent;
    }
    bool lineStart = true;
    // Words are split at single blanks; a word moves to a new line only when it is not the first
    // on its line, so every line holds at least one word.
    while (!text.empty()) {
        const auto blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        // The 1 is the blank before the word: at column 70 a 9-character word needs 80 > 79
        // columns and starts a new line.
        if (!lineStart && column + 1 + characters(word) > kWidth) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += characters(word);
        lineStart = false;
    }
    // Every block ends with a newline, so callers add only the blank lines between paragraphs.
    return out + '\n';
}

// Description, then range, then default: text "Zahl", range "1 bis 9" and default "3" give "Zahl,
// 1 bis 9 (Vorgabe 3)".
std::string optionText(const OptionDescription& option) {
    std::string text(option.text);
    if (!option.range.empty()) {
        text += ", " + option.range;
    }
    if (!option.defaultValue.empty()) {
        text += " (Vorgabe " + option.defaultValue + ")";
    }
    return text;
}

std::string optionHead(const OptionDescription& option) {
    std::string head = "  ";
    if (!option.alias.empty() && option.alias.size() == 2) {
        head += std::string(option.alias) + ", ";  // the short spelling first, as usual
    }
    head += option.name;
    // An alias of any other length is written after the name instead.
    if (!option.alias.empty() && option.alias.size() != 2) {
        head += ", " + std::string(option.alias);
    }
    if (!option.value.empty()) {
        head += " " + std::string(option.value);
    }
    return head;
}

}  // namespace

std::string helpText() {
    std::string out =
        "Aufruf: fraktale-render [OPTIONEN] -o DATEI\n"
        "        fraktale-render [OPTIONEN] --spur\n\n";
    out += wrapped("", usage::kSummary, 0) + "\n";
    out += wrapped("", usage::kNumbers, 0) + "\n";
    const std::vector<OptionDescription> options = optionDescriptions();
    // Two passes over the same table: options marked as settings go under "Einstellungen" and the
    // rest under "Ausgabe", each in the table's order.
    for (const bool settings : {true, false}) {
        out += settings ? "Einstellungen:\n" : "\nAusgabe:\n";
        for (const OptionDescription& option : options) {
            if (option.setting == settings) {
                // The two trailing blanks keep a gap between a head ending just short of column 24
                // and its text.
                out += wrapped(optionHead(option) + "  ", optionText(option), kTextColumn);
            }
        }
    }
    out += "\nFarbmodi für --farbmodus (Zahl, Name, wie im Menü „Farben“):\n";
    for (const ColourMode& mode : kColourModes) {
        std::string line = "  " + std::to_string(mode.Farb_Typ) + "  " + std::string(mode.name);
        // Pads to kTextColumn so the captions line up with the option texts above; counting
        // characters keeps an umlaut in a name from shifting the caption.
        line.append(kTextColumn - characters(line), ' ');
        out += line + std::string(mode.caption) + "\n";
    }
    std::string backgrounds;
    for (const BackgroundColour& background : kBackgrounds) {
        backgrounds += (backgrounds.empty() ? "" : ", ") + std::string(background.name);
    }
    out += "\n" + wrapped("", "Hintergründe für --hintergrund: " + backgrounds + ".", 0);
    out +=
        "\n" +
        wrapped("", "Bildformate für -o: " + suffixList() + ". " + std::string(usage::kFormats), 0);
    out += "\n" + wrapped("", usage::kNeedsOutput, 0);
    out += "\n" + wrapped("", usage::kPoster, 0);
    const std::uint64_t side = kMaxSide;
    out += "\n" + wrapped("",
                          "Grenzen: höchstens " + std::to_string(side) + "x" +
                              std::to_string(side) + " Pixel. " + std::string(usage::kMemory),
                          0);
    out +=
        "\nBeispiele:\n"
        "  fraktale-render --beispiel 1 --seed 1 -o schneeflocke.png\n"
        "  fraktale-render --von schneeflocke.png --groesse 1200x1066 -o gross.png\n"
        "  fraktale-render --beispiel 3 --farbmodus zufall -o - | display\n"
        "  fraktale-render --beispiel 1 --scala 0.6 --groesse 4800x4266 --bahnen 2 --dichte \\\n"
        "      --ueberabtastung 2 --iterationen 200000000 -o poster.png\n";
    out += "\n" + wrapped("", "Rückgabewert: " + std::string(usage::kExitStatus), 0);
    return out;
}

}  // namespace fraktale::cli
