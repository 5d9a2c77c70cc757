// SPDX-License-Identifier: GPL-3.0-or-later
// The German manual page fraktale-render(1), made from the same table as the help.
#include "manual_page.h"

#include <string_view>

#include "engine/backgrounds.h"
#include "engine/colour_modes.h"
#include "help_text.h"
#include "picture/image_format.h"
#include "picture/options.h"

namespace fraktale::cli {

namespace {

// Text as roff reads it: a backslash is escaped, a minus is a real minus sign (options are
// typed with it), and a line may not begin with a control character.
std::string roff(std::string_view text) {
    // \e prints a backslash, and \- prints a minus sign rather than a hyphen.
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // \& is a zero-width character, so the line begins with text and is not read as a request.
    if (out.starts_with('.') || out.starts_with('\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// Appending rather than "literal" + temporary: GCC 12 warns falsely about the latter.
std::string inFont(std::string_view font, std::string_view text) {
    // Switches to the font, writes the escaped text, then returns to the roman font, so the font
    // change never carries on into what follows.
    std::string out(font);
    out += roff(text);
    out += "\\fR";
    return out;
}

std::string bold(std::string_view text) {
    return inFont("\\fB", text);
}

std::string italic(std::string_view text) {
    return inFont("\\fI", text);
}

// Names in the same order as the help: a two-character alias before the name, a longer one after
// it, then the value in italics.
std::string optionItem(const OptionDescription& option) {
    std::string head = bold(option.name);
    if (!option.alias.empty()) {
        head = option.alias.size() == 2 ? bold(option.alias) + ", " + head
                                        : head + ", " + bold(option.alias);
    }
    if (!option.value.empty()) {
        head += ' ';
        head += italic(option.value);
    }
    std::string text(option.text);
    if (!option.range.empty()) {
        text += ", " + option.range;
    }
    if (!option.defaultValue.empty()) {
        text += " (Vorgabe " + option.defaultValue + ")";
    }
    // .TP starts a tagged paragraph: the line after it is the tag (the option's names), and the
    // next line is the indented description.
    return ".TP\n" + head + "\n" + roff(text) + "\n";
}

}  // namespace

std::string manualPage() {
    // The first line tells man to run tbl, which the colour-mode table needs; FRAKTALE_VERSION is
    // pasted between literals, so it must expand to a string literal. .TH gives the name, section
    // 1, an empty date, the source and the manual's name.
    std::string page =
        "'\\\" t\n"
        ".\\\" SPDX-License-Identifier: GPL-3.0-or-later\n"
        ".\\\" Made by make_manual_page from the option table of fraktale-render.\n"
        ".TH FRAKTALE\\-RENDER 1 \"\" \"Fraktale " FRAKTALE_VERSION
        "\" \"Fraktale\"\n"
        ".SH BEZEICHNUNG\n"
        "fraktale\\-render \\- Würfel\\-Fraktale ohne Fenster als Bild rechnen\n"
        ".SH ÜBERSICHT\n"
        ".B fraktale\\-render\n"
        "[\\fIOPTIONEN\\fR] \\fB\\-o\\fR \\fIDATEI\\fR\n"
        ".br\n"
        ".B fraktale\\-render\n"
        "[\\fIOPTIONEN\\fR] \\fB\\-\\-spur\\fR\n"
        ".SH BESCHREIBUNG\n";
    // .PP between the shared paragraphs starts each one as a paragraph of its own.
    page += roff(usage::kSummary) + "\n.PP\n" + roff(usage::kNumbers) + "\n.PP\n" +
            roff(usage::kNeedsOutput) + "\n.PP\n" + roff(usage::kPoster) + "\n";
    const auto options = optionDescriptions();
    // The same two sections as the help, each in the table's order.
    for (const bool settings : {true, false}) {
        page += settings ? ".SH EINSTELLUNGEN\n" : ".SH AUSGABE\n";
        for (const OptionDescription& option : options) {
            if (option.setting == settings) {
                page += optionItem(option);
            }
        }
    }
    // A tbl table of three left-aligned columns ("l l l."), one row per colour mode, with cells
    // separated by tabs.
    page +=
        ".SH FARBMODI\n"
        "Für \\fB\\-\\-farbmodus\\fR, mit der Zahl, dem Namen und dem Eintrag im Menü "
        "„Farben“ des Fensters:\n"
        ".TS\nl l l.\n";
    for (const ColourMode& mode : kColourModes) {
        // The cells are split at tabs, and roff() leaves a tab as it is, so a name or caption that
        // contained one would shift the columns.
        page += std::to_string(mode.Farb_Typ) + "\t" + roff(mode.name) + "\t" + roff(mode.caption) +
                "\n";
    }
    page += ".TE\n.SH HINTERGRÜNDE\nFür \\fB\\-\\-hintergrund\\fR: ";
    std::string backgrounds;
    for (const BackgroundColour& background : kBackgrounds) {
        backgrounds += (backgrounds.empty() ? "" : ", ") + std::string(background.name);
    }
    page += roff(backgrounds) + ".\n";
    page += ".SH BILDFORMATE\n" + roff("Endungen: " + suffixList() + ". ") + "\n" +
            roff(usage::kFormats) + "\n";
    // Adds one sentence that the help lacks: the 1 MiB limit on the settings a PNG carries.
    page += ".SH GRENZEN\n" +
            roff("Höchstens " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
                 " Pixel. " + std::string(usage::kMemory) +
                 " Die Einstellungen, die ein PNG trägt, sind höchstens 1 MiB lang.") +
            "\n";
    page += ".SH RÜCKGABEWERT\n" + roff(usage::kExitStatus) + "\n";
    // In no-fill mode (.nf to .fi) each command keeps its own line; the minus signs are escaped by
    // hand because this text does not pass through roff().
    page +=
        ".SH BEISPIELE\n"
        ".nf\n"
        "fraktale\\-render \\-\\-beispiel 1 \\-\\-seed 1 \\-o schneeflocke.png\n"
        "fraktale\\-render \\-\\-von schneeflocke.png \\-\\-groesse 1200x1066 \\-o gross.png\n"
        "fraktale\\-render \\-\\-beispiel 3 \\-\\-farbmodus zufall \\-o \\- | display\n"
        "fraktale\\-render \\-\\-beispiel 1 \\-\\-scala 0.6 \\-\\-groesse 4800x4266 "
        "\\-\\-bahnen 2 \\-\\-dichte \\-\\-ueberabtastung 2 \\-\\-iterationen 200000000 "
        "\\-o poster.png\n"
        ".fi\n"
        ".SH SIEHE AUCH\n"
        ".BR fraktale (1)\n";
    return page;
}

}  // namespace fraktale::cli
