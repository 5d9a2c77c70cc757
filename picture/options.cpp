// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options: one table says what each option is; parsing and normalising follow it.
#include "options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "argument_text.h"
#include "engine/backgrounds.h"
#include "engine/colour_modes.h"
#include "engine/examples.h"
#include "field_targets.h"
#include "message_text.h"

namespace fraktale {

namespace {

// Selects how applySetting reads an option's value, how settingOptions writes it back and which
// fields of Option are used. Switch, Trace and Help take no value (takesValue). Trace, Output,
// From, Help and Threads are no settings (isSetting) and are handled by parseCommandLine alone.
enum class Kind {
    Example,     // --beispiel N
    Whole,       // a menu choice by number
    ColourMode,  // a colour mode by number or by name
    Switch,      // a check box switched on
    Fields,      // field texts, a comma-separated list for several fields
    Background,  // a name of the background menu
    Passes,
    Size,
    // An optional seed; settingOptions writes it only when one is set.
    Seed,
    Real,     // a number with a decimal point
    Depth,    // bits per channel
    // Checked against min and max in parseCommandLine, kept in CommandLine, never in
    // RenderSettings, so it is never stored in a picture.
    Threads,  // --kerne: how the picture is made, not what it shows
    Trace,
    Output,
    // A picture whose stored settings are read first; the other setting options are then applied
    // on top of them.
    From,
    Help,
};

// Everything the parser, the normalised list, the help and the manual page know of an option.
struct Option {
    // Matched exactly and case-sensitively by findOption, and written as it stands into the
    // normalised list and the help.
    std::string_view name;
    // A second spelling; empty means none, and findOption then skips the comparison.
    std::string_view alias = {};
    Kind kind;
    std::string_view value = {};             // the value's placeholder in the help
    std::string_view help;                   // German, without range and default
    // The int member written by Whole and ColourMode, and also by Depth (--tiefe sets it).
    // valueText reads it for every kind but Real.
    int RenderSettings::*whole = nullptr;    // Whole, ColourMode
    // Inclusive bounds passed to parseWhole; Threads uses them too, in parseCommandLine.
    std::uint64_t min = 0, max = 0;          // Example, Whole, ColourMode, Passes, Size, Seed
    bool RenderSettings::*flag = nullptr;    // Switch
    // Which text fields a Fields option fills, how many, and whether one value may fill them all.
    FieldTarget target{};                    // Fields
    // Consulted only for command-line input; settings read from a picture skip the decimal-comma
    // check.
    bool commaIsSeparator = false;           // "1,000" is refused: x and y, not a decimal comma
    double RenderSettings::*real = nullptr;  // Real
    // Inclusive bounds checked by parseReal.
    double lowest = 0, highest = 0;          // Real
    // Poster settings stand in the normalised list only where they differ from their default,
    // so that a picture without them keeps the list, and the bytes, it always had.
    bool onlyWhenChanged = false;
};

// The whole 64-bit range, so any seed parseWhole can read is accepted.
constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint64_t>::max();

// The order of the table is the order of the normalised list and of the help.
constexpr std::array kOptions{
    Option{.name = "--beispiel",
           .kind = Kind::Example,
           .value = "N",
           .help = "erste Einstellungen eines Beispiels aus dem Fenster „Beispiele“: Matrix, "
                   "Formel, Eigen/Wechsel/Zyklisch, Symmetrie, Scala und die vier Zeilen",
           .min = 1,
           .max = kExampleCount},
    Option{.name = "--matrix",
           .kind = Kind::Whole,
           .value = "N",
           .help = "Matrixform",
           .whole = &RenderSettings::Matrix_Nr,
           .min = 1,
           .max = 6},
    Option{.name = "--formel",
           .kind = Kind::Whole,
           .value = "N",
           .help = "Formel",
           .whole = &RenderSettings::Fktn,
           .min = 1,
           .max = 11},
    Option{.name = "--farbmodus",
           .kind = Kind::ColourMode,
           .value = "N|NAME",
           .help = "Farbmodus, als Zahl oder Name (Liste unten); das Bild vermerkt die Zahl",
           .whole = &RenderSettings::Farb_Typ,
           .min = 0,
           .max = kColourModes.size() - 1},
    Option{.name = "--farben",
           .kind = Kind::Switch,
           .help = "Farben ein: Ringfarben statt Würfelfarben",
           .flag = &RenderSettings::Farbe},
    Option{.name = "--eigen",
           .kind = Kind::Switch,
           .help = "Eigen ein: alle Würfel zählen 1",
           .flag = &RenderSettings::Eigen},
    Option{.name = "--wechsel",
           .kind = Kind::Switch,
           .help = "Wechsel ein: Vorzeichenwechsel der Koeffizienten",
           .flag = &RenderSettings::Wechsel},
    Option{.name = "--zyklisch",
           .kind = Kind::Switch,
           .help = "Zyklisch ein: u, v, w rotieren",
           .flag = &RenderSettings::Zykl},
    Option{.name = "--fx",
           .kind = Kind::Fields,
           .value = "A,B,C",
           .help = "Zeile f(x)",
           .target = kRowFx},
    Option{.name = "--fy",
           .kind = Kind::Fields,
           .value = "A,B,C",
           .help = "Zeile f(y)",
           .target = kRowFy},
    Option{.name = "--fz",
           .kind = Kind::Fields,
           .value = "A,B,C",
           .help = "Zeile f(z)",
           .target = kRowFz},
    Option{
        .name = "--a", .kind = Kind::Fields, .value = "A,B,C", .help = "Zeile a", .target = kRowA},
    Option{.name = "--start",
           .kind = Kind::Fields,
           .value = "X,Y,Z",
           .help = "Startpunkt",
           .target = kStartFields},
    Option{.name = "--symmetrie",
           .kind = Kind::Fields,
           .value = "N",
           .help = "Symmetrie; Start setzt Werte unter 1 auf 1, über 9 auf 9",
           .target = kSymmetry},
    Option{.name = "--scala",
           .kind = Kind::Fields,
           .value = "X[,Y]",
           .help = "x- und y-Scala; ein Wert gilt für beide. Das Komma trennt x und y: "
                   "eins ist „1“ oder „1.0“, nicht „1,000“",
           .target = kScales,
           .commaIsSeparator = true},
    Option{.name = "--offset",
           .kind = Kind::Fields,
           .value = "X,Y",
           .help = "x- und y-Offset",
           .target = kOffsets,
           .commaIsSeparator = true},
    Option{.name = "--hintergrund",
           .kind = Kind::Background,
           .value = "NAME",
           .help = "Hintergrundfarbe"},
    Option{.name = "--iterationen",
           .kind = Kind::Passes,
           .value = "N",
           .help = "Zahl der Durchläufe",
           .min = 0,
           .max = kMaxPasses},
    Option{.name = "--groesse",
           .kind = Kind::Size,
           .value = "BxH",
           .help = "Bildgröße in Pixeln, Breite und Höhe je",
           .min = 1,
           .max = kMaxSide},
    Option{.name = "--seed",
           .kind = Kind::Seed,
           .value = "S",
           .help = "Startwert des Zufallsgenerators; ohne ihn wird einer aus der Uhr genommen "
                   "und im Bild vermerkt",
           .min = 0,
           .max = kMaxSeed},
    Option{.name = "--bahnen",
           .kind = Kind::Whole,
           .value = "K",
           .help = "unabhängige Bahnen, auf die sich die Durchläufe verteilen; Bahn 0 nimmt den "
                   "Seed, Bahn k die k-te Zahl eines SplitMix64 aus dem Seed. Ab 2 Poster-Modus",
           .whole = &RenderSettings::orbits,
           .min = 1,
           .max = poster::kMaxOrbits,
           .onlyWhenChanged = true},
    Option{.name = "--ueberabtastung",
           .kind = Kind::Whole,
           .value = "S",
           .help = "S×S Abtastpunkte je Pixel, mit einem Kastenfilter zusammengefasst: "
                   "geglättete Punkte. Ab 2 Poster-Modus",
           .whole = &RenderSettings::supersampling,
           .min = 1,
           .max = poster::kMaxSupersampling,
           .onlyWhenChanged = true},
    Option{.name = "--dichte",
           .kind = Kind::Switch,
           .help = "Dichte-Färbung (Poster-Modus): je Pixel Treffer und Farbsumme statt "
                   "Überschreiben; Farbe = mittlere Farbe × (log(1 + Treffer) / log(1 + "
                   "meiste Treffer))^(1/Gamma) × Helligkeit",
           .flag = &RenderSettings::density},
    Option{.name = "--gamma",
           .kind = Kind::Real,
           .value = "G",
           .help = "Gamma der Dichte-Färbung",
           .real = &RenderSettings::gamma,
           .lowest = poster::kMinGamma,
           .highest = poster::kMaxGamma,
           .onlyWhenChanged = true},
    Option{.name = "--helligkeit",
           .kind = Kind::Real,
           .value = "H",
           .help = "Faktor der Dichte-Färbung",
           .real = &RenderSettings::brightness,
           .lowest = poster::kMinBrightness,
           .highest = poster::kMaxBrightness,
           .onlyWhenChanged = true},
    Option{.name = "--transparent",
           .kind = Kind::Switch,
           .help = "Pixel, die kein Punkt erreicht hat (ohne Poster-Modus: seit dem letzten "
                   "Löschen), werden durchsichtig, mit Überabtastung teilweise; nur PNG, WebP "
                   "und TIFF",
           .flag = &RenderSettings::transparent},
    Option{.name = "--tiefe",
           .kind = Kind::Depth,
           .value = "BITS",
           .help = "Bits je Farbkanal (16 nur mit --dichte und nur als PNG)",
           .whole = &RenderSettings::depth,
           .onlyWhenChanged = true},
    Option{.name = "--kerne",
           .kind = Kind::Threads,
           .value = "N",
           .help = "Threads für die Bahnen; sie ändern das Bild nie. Ohne die Option alle Kerne, "
                   "die das Programm nutzen darf, höchstens einer je Bahn",
           .min = 1,
           .max = poster::kMaxThreads},
    Option{.name = "--spur",
           .kind = Kind::Trace,
           .help = "je Durchlauf eine Zeile auf der Standardausgabe: Durchlauf x y R G B, dazu "
                   "„ reset“ nach einer Fehlerbehandlung"},
    Option{.name = "--ausgabe",
           .alias = "-o",
           .kind = Kind::Output,
           .value = "DATEI",
           .help = "das Bild schreiben, im Format der Endung; „-“ ist die Standardausgabe"},
    Option{.name = "--von",
           .kind = Kind::From,
           .value = "BILD.png",
           .help = "die Einstellungen eines mit fraktale-render oder im Fenster (fraktale) "
                   "gespeicherten PNG-Bildes übernehmen; "
                   "alle anderen Optionen gelten danach"},
    Option{.name = "--hilfe", .alias = "--help", .kind = Kind::Help, .help = "diese Hilfe"},
};

// For every kind that passes, tokenise takes the next argument as the value; valueKindOf uses the
// same test for the help.
bool takesValue(Kind kind) {
    return kind != Kind::Switch && kind != Kind::Trace && kind != Kind::Help;
}

// Kinds whose tokens change RenderSettings and may be kept in a picture. storedSettings refuses
// tokens of any other kind, and applySettings skips them.
bool isSetting(Kind kind) {
    return kind != Kind::Trace && kind != Kind::Output && kind != Kind::From &&
           kind != Kind::Help && kind != Kind::Threads;
}

// The shortest text that reads back as the same number.
std::string realText(double value) {
    char text[32];
    // Without a format argument, to_chars writes the shortest text that parses back to the same
    // double: 2.5 gives "2.5", 1.0 gives "1".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Digits with at most one decimal point: no sign, no exponent, nothing that is not finite.
std::optional<double> parseReal(std::string_view text, double lowest, double highest) {
    // Refuses empty text, signs, exponents, blanks, a second point, and text with no digit at all.
    // So "1.5", "1." and ".5" pass; "-1", "1e3", "1,5" and "." are refused. Because only digits
    // and points get through, "inf" and "nan" never reach from_chars.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.find('.') != text.rfind('.') || text.find_first_of("0123456789") == text.npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both bounds are inclusive. The value must also use up the whole text.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= lowest) ||
        !(value <= highest)) {
        return std::nullopt;
    }
    return value;
}

// The value of a setting as the normalised list writes it.
std::string valueText(const Option& option, const RenderSettings& settings) {
    // Real options print through realText; every other kind prints the int member. Used to compare
    // onlyWhenChanged options with their defaults, and to write Whole, ColourMode, Depth and Real
    // values.
    return option.kind == Kind::Real ? realText(settings.*option.real)
                                     : std::to_string(settings.*option.whole);
}

// Linear search in table order, on the exact spelling only. There is no prefix matching, and
// "--matrix=3" matches nothing. The pointer it returns points into the static table.
const Option* findOption(std::string_view spelled) {
    for (const Option& option : kOptions) {
        if (spelled == option.name || (!option.alias.empty() && spelled == option.alias)) {
            return &option;
        }
    }
    return nullptr;
}

// A value as a message shows it: quoted and cut, so that a huge value stays one short line.
std::string shown(std::string_view text) {
    return quotedValue(text);
}

// option points into kOptions. spelled keeps the form the user typed, so messages name "-o" when
// "-o" was given. value stays empty for options that take none.
struct Token {
    const Option* option;
    std::string spelled;
    std::string value;
};

// A non-empty error comes with an empty token list; callers check error first.
struct Tokens {
    std::vector<Token> tokens;
    std::string error;
};

// Picks one of three messages. Text without a leading dash is a surplus argument. A known option
// joined to its value by "=" gets a hint. Anything else, including a lone "-", is an unknown
// option.
std::string unknownArgument(const std::string& arg) {
    if (!arg.starts_with("-")) {
        return "Überzähliges Argument " + shown(arg) + " (Hilfe: --hilfe)";
    }
    const auto equals = arg.find('=');
    // "--matrix=3": the part before "=" is "--matrix", a known option, so the hint shows "--matrix
    // 3".
    if (equals != std::string::npos && findOption(std::string_view(arg).substr(0, equals))) {
        return "Unbekannte Option " + shown(arg) + ": der Wert steht als eigenes Argument, etwa " +
               shown(arg.substr(0, equals) + " " + arg.substr(equals + 1));
    }
    return "Unbekannte Option " + shown(arg) + " (Hilfe: --hilfe)";
}

// The argument after an option that takes a value is its value, whatever it looks like.
Tokens tokenise(const std::vector<std::string>& args) {
    // Stops at the first bad argument. Repeated options are all kept; since tokens are applied in
    // order, the later one wins.
    Tokens result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = findOption(args[i]);
        if (!option) {
            return {{}, unknownArgument(args[i])};
        }
        Token token{.option = option, .spelled = args[i], .value = {}};
        if (takesValue(option->kind)) {
            // The option is the last argument, so there is nothing left to take as its value.
            if (i + 1 == args.size()) {
                return {{}, "Option " + args[i] + " erwartet einen Wert"};
            }
            // Skips the value, so "--seed --hilfe" gives seed the value "--hilfe", which
            // parseWhole then refuses, rather than asking for help.
            token.value = args[++i];
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

// Plain digits only: no sign, no blanks, no separators.
std::optional<std::uint64_t> parseWhole(std::string_view text, std::uint64_t min,
                                        std::uint64_t max) {
    // The character check runs first, so from_chars never sees a sign or a blank. Leading zeros
    // pass: "007" reads as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number beyond 64 bits makes from_chars report an error, so it is refused rather than
    // wrapped. min and max are inclusive.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Returns at least one element and keeps empty pieces: "" gives {""}, "1,,2" gives {"1","","2"},
// and "1," gives {"1",""}. With no further comma, substr runs to the end of the text.
std::vector<std::string> splitList(const std::string& value) {
    std::vector<std::string> elements;
    std::size_t begin = 0;
    for (;;) {
        const auto comma = value.find(',', begin);
        elements.push_back(value.substr(begin, comma - begin));
        if (comma == std::string::npos) {
            return elements;
        }
        begin = comma + 1;
    }
}

// One value may stand for all fields only where the target allows it; the message offers that form
// only then.
std::string fieldsExpected(const FieldTarget& target) {
    if (target.oneFillsAll) {
        return "1 oder " + std::to_string(target.count) + " Zahlen, durch Komma getrennt";
    }
    return std::to_string(target.count) + " Zahlen, durch Kommas getrennt";
}

std::string backgroundsExpected() {
    std::string names;
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        // Nothing before the first name, " oder " before the last, ", " between the others: "a, b
        // oder c". With one background, only its name is shown.
        names += i == 0 ? "" : i + 1 == kBackgrounds.size() ? " oder " : ", ";
        names += kBackgrounds[i].name;
    }
    return names;
}

std::string colourModeNames() {
    std::string names;
    for (const ColourMode& mode : kColourModes) {
        names += (names.empty() ? "" : ", ") + std::string(mode.name);
    }
    return "ein Name: " + names;
}

// "1,000", "10,00", "0,05": digits after the comma that start with 0, as the examples write a
// scale with a decimal comma. On the command line the comma separates x and y, so such a value
// would silently become y = 0 (corrected to 0.1) or y = 5.
bool looksLikeDecimalComma(const std::string& second) {
    // Needs at least two characters, all digits, with a leading 0. "000" and "05" match; "0" and
    // "5" do not, so "--offset 1,0" and "--offset 3,5" pass as x and y.
    return second.size() >= 2 && second[0] == '0' &&
           second.find_first_not_of("0123456789") == std::string::npos;
}

std::string decimalCommaHint(const std::vector<std::string>& elements) {
    // Trailing zeros are stripped, but the loop stops at the point, so zeros in the whole part
    // survive. {"1","000"} becomes "1.000", then "1.", and the hint offers "1" or "1.0".
    // {"10","00"} becomes "10" or "10.0". {"0","05"} stays "0.05".
    std::string number = elements[0] + "." + elements[1];
    while (number.ends_with('0')) {
        number.pop_back();
    }
    if (number.ends_with('.')) {
        number.pop_back();
        return "Zahlen mit Dezimalpunkt; das Komma trennt x und y. Gemeint ist wohl " +
               quotedValue(number) + " oder " + quotedValue(number + ".0");
    }
    return "Zahlen mit Dezimalpunkt; das Komma trennt x und y. Gemeint ist wohl " +
           quotedValue(number);
}

// Applies one setting; on a bad value returns what was expected instead. The command line is
// stricter than the settings kept in a picture, which are read as they were written.
std::optional<std::string> applySetting(RenderSettings& settings, const Token& token,
                                        bool commandLine) {
    const Option& option = *token.option;
    const std::string& value = token.value;
    const auto between = [&](std::uint64_t min, std::uint64_t max) {
        return "eine ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max);
    };
    switch (option.kind) {
        case Kind::Example:
            // applyExample sets several settings at once. Tokens apply in command-line order, so
            // an option after --beispiel overrides the example, and the example overwrites
            // settings given before it.
            if (const auto n = parseWhole(value, option.min, option.max)) {
                applyExample(settings, example(static_cast<int>(*n)));
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Whole:
            if (const auto n = parseWhole(value, option.min, option.max)) {
                settings.*option.whole = static_cast<int>(*n);
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Switch:
            // A switch can only be turned on. One that is on in a picture read by --von stays on.
            settings.*option.flag = true;
            return std::nullopt;
        case Kind::ColourMode:
            // A name is tried before a number; the number must lie in the table's range.
            if (const auto mode = colourModeByName(value)) {
                settings.*option.whole = *mode;
                return std::nullopt;
            }
            if (const auto n = parseWhole(value, option.min, option.max)) {
                settings.*option.whole = static_cast<int>(*n);
                return std::nullopt;
            }
            return between(option.min, option.max) + " oder " + colourModeNames();
        case Kind::Fields: {
            const FieldTarget& target = option.target;
            // A single field takes the whole text: a comma in it is Start's to refuse.
            std::vector<std::string> elements =
                target.count == 1 ? std::vector<std::string>{value} : splitList(value);
            // Two equal halves are x and y on purpose, as the normalised list writes a single
            // value that filled both ("010" as "010,010").
            if (commandLine && option.commaIsSeparator && elements.size() == 2 &&
                elements[0] != elements[1] && looksLikeDecimalComma(elements[1])) {
                return decimalCommaHint(elements);
            }
            // "--scala 2" becomes {"2","2"}. value is the whole text, the same as the single
            // element.
            if (elements.size() == 1 && target.oneFillsAll) {
                elements.assign(target.count, value);
            }
            // Only the count is checked here, e.g. "--fx 1,2" for three fields. The texts
            // themselves are stored unparsed.
            if (elements.size() != target.count) {
                return fieldsExpected(target);
            }
            for (std::size_t i = 0; i < target.count; ++i) {
                settings.text(target.fields[i]) = elements[i];
            }
            return std::nullopt;
        }
        case Kind::Background:
            // Only a name the background menu knows is kept, and it is kept as spelled.
            if (backgroundByName(value)) {
                settings.background = value;
                return std::nullopt;
            }
            return backgroundsExpected();
        case Kind::Passes:
            if (const auto n = parseWhole(value, option.min, option.max)) {
                settings.passLimit = *n;
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Size: {
            // The text is split at the first lowercase 'x'. Without one, width reads the whole
            // text but height stays empty, so the value is refused. "600x533x2" fails on "533x2",
            // and "x533" fails on an empty width.
            const auto cross = value.find('x');
            const auto width =
                parseWhole(std::string_view(value).substr(0, cross), option.min, option.max);
            const auto height = cross == std::string::npos
                                    ? std::nullopt
                                    : parseWhole(value.substr(cross + 1), option.min, option.max);
            if (width && height) {
                settings.width = static_cast<int>(*width);
                settings.height = static_cast<int>(*height);
                return std::nullopt;
            }
            return "Breite x Höhe in Pixeln wie 600x533, je " + std::to_string(option.min) +
                   " bis " + std::to_string(option.max);
        }
        case Kind::Seed:
            if (const auto n = parseWhole(value, option.min, option.max)) {
                settings.seed = *n;
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Real:
            if (const auto x = parseReal(value, option.lowest, option.highest)) {
                settings.*option.real = *x;
                return std::nullopt;
            }
            return "eine Zahl mit Dezimalpunkt von " + realText(option.lowest) + " bis " +
                   realText(option.highest);
        case Kind::Depth:
            // Only the exact text of one of the two depths is accepted, so "08" or "+8" is refused
            // where parseWhole would read 8. stoi is only reached with one of those texts.
            if (value == std::to_string(poster::kDefaultDepth) ||
                value == std::to_string(poster::kDeepDepth)) {
                settings.*option.whole = std::stoi(value);
                return std::nullopt;
            }
            return std::to_string(poster::kDefaultDepth) + " oder " +
                   std::to_string(poster::kDeepDepth);
        // These kinds are handled in parseCommandLine; applySettings skips them before they get
        // here.
        case Kind::Threads:
        case Kind::Trace:
        case Kind::Output:
        case Kind::From:
        case Kind::Help:
            break;
    }
    return std::nullopt;
}

// Applies tokens in order and stops at the first bad value, leaving settings partly changed. Both
// callers then return no settings at all.
std::optional<std::string> applySettings(RenderSettings& settings, const std::vector<Token>& tokens,
                                         bool commandLine) {
    for (const Token& token : tokens) {
        if (!isSetting(token.option->kind)) {
            continue;
        }
        if (const auto expected = applySetting(settings, token, commandLine)) {
            // The message repeats the option as typed and the value quoted and cut, then what was
            // expected.
            return "Ungültiger Wert für " + token.spelled + ": " + shown(token.value) +
                   " (erwartet: " + *expected + ")";
        }
    }
    return std::nullopt;
}

// The settings a picture keeps: setting options only, on top of the defaults.
std::optional<RenderSettings> storedSettings(const std::vector<std::string>& args,
                                             std::string& error) {
    // A picture's stored arguments are parsed with the same table as the command line.
    const Tokens parsed = tokenise(args);
    if (!parsed.error.empty()) {
        error = parsed.error;
        return std::nullopt;
    }
    for (const Token& token : parsed.tokens) {
        // Any non-setting option among them, such as "-o", makes the whole picture's settings
        // unreadable.
        if (!isSetting(token.option->kind)) {
            error = "Option " + token.spelled + " gehört nicht zu den Einstellungen";
            return std::nullopt;
        }
    }
    // Starts from the defaults, so a stored list that leaves out unchanged poster settings reads
    // back the same.
    RenderSettings settings;
    // false: a stored list is read as it was written, without the decimal-comma check.
    if (const auto failed = applySettings(settings, parsed.tokens, false)) {
        error = *failed;
        return std::nullopt;
    }
    return settings;
}

}  // namespace

// Works in two passes over the tokens. The first fills the command-line-only fields and checks
// --kerne and -o. Then help short-circuits, --von loads a picture's settings as the base, and
// finally the setting options are applied on top.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const PictureSettingsReader& readPicture) {
    const Tokens parsed = tokenise(args);
    if (!parsed.error.empty()) {
        return {std::nullopt, parsed.error};
    }
    CommandLine line;
    for (const Token& token : parsed.tokens) {
        switch (token.option->kind) {
            case Kind::Trace:
                line.trace = true;
                break;
            case Kind::Output:
                // An empty name is refused; "-" passes, and its help names it as standard output.
                if (token.value.empty()) {
                    return {std::nullopt, "Ungültiger Wert für " + token.spelled +
                                              ": „“ (erwartet: ein Dateiname)"};
                }
                line.output = token.value;
                break;
            case Kind::From:
                // A repeated --von or -o overwrites the earlier one, so the last one counts.
                line.from = token.value;
                break;
            case Kind::Help:
                line.help = true;
                break;
            case Kind::Threads:
                if (const auto n = parseWhole(token.value, token.option->min, token.option->max)) {
                    line.threads = static_cast<int>(*n);
                    break;
                }
                return {std::nullopt, "Ungültiger Wert für " + token.spelled + ": " +
                                          shown(token.value) + " (erwartet: eine ganze Zahl von " +
                                          std::to_string(token.option->min) + " bis " +
                                          std::to_string(token.option->max) + ")"};
            default:
                break;
        }
    }
    // Returns before any picture is read or setting value checked, so "--hilfe --matrix 99" shows
    // help without an error.
    if (line.help) {
        return {line, {}};  // only the usage text is wanted
    }
    if (line.from) {
        // The reader comes from the caller; its error text is passed on unchanged.
        const StoredArguments stored = readPicture(*line.from);
        if (!stored.arguments) {
            return {std::nullopt, stored.error};
        }
        std::string error;
        const auto settings = storedSettings(*stored.arguments, error);
        if (!settings) {
            return {std::nullopt, "Die Einstellungen im Bild " + quotedName(*line.from) +
                                      " sind nicht lesbar: " + error};
        }
        // Replaces the default settings as a whole before the command line's own settings are
        // applied.
        line.settings = *settings;
    }
    // true: the command line's stricter checks apply, including the decimal-comma hint.
    if (const auto error = applySettings(line.settings, parsed.tokens, true)) {
        return {std::nullopt, *error};
    }
    return {line, {}};
}

namespace {

// One option of the normalised list: its name, and its value unless it is a switch.
struct SettingOption {
    std::string_view name;
    // Empty for a switch, which is written by its name alone.
    std::optional<std::string> value;
};

// Walks the table in order, so the list follows the help's order. For each option it decides
// whether it appears and how its value is written.
std::vector<SettingOption> settingOptions(const RenderSettings& settings) {
    std::vector<SettingOption> options;
    const auto add = [&](std::string_view name, std::string value) {
        options.push_back({name, std::move(value)});
    };
    // The defaults are built once per call and compared by their value text.
    const RenderSettings defaults;
    for (const Option& option : kOptions) {
        // For example, an orbits value of 1, if that is the default, writes the same text as the
        // default and is left out, so pictures without poster settings keep their list unchanged.
        if (option.onlyWhenChanged && valueText(option, settings) == valueText(option, defaults)) {
            continue;
        }
        switch (option.kind) {
            case Kind::Whole:
            case Kind::ColourMode:
            case Kind::Depth:
            case Kind::Real:
                add(option.name, valueText(option, settings));
                break;
            case Kind::Switch:
                // A switch appears only when it is on, so its absence means off;
                // optionDescriptions relies on that.
                if (settings.*option.flag) {
                    options.push_back({option.name, std::nullopt});
                }
                break;
            case Kind::Fields: {
                std::string list;
                for (std::size_t i = 0; i < option.target.count; ++i) {
                    // Fields are joined with commas. A scale filled from one value is written as
                    // "2,2", which reads back through the equal-halves exception.
                    list += (i == 0 ? "" : ",") + settings.text(option.target.fields[i]);
                }
                add(option.name, list);
                break;
            }
            case Kind::Background:
                add(option.name, settings.background);
                break;
            case Kind::Passes:
                add(option.name, std::to_string(settings.passLimit));
                break;
            case Kind::Size:
                add(option.name,
                    std::to_string(settings.width) + "x" + std::to_string(settings.height));
                break;
            case Kind::Seed:
                // Without a seed, --seed is left out of the list.
                if (settings.seed) {
                    add(option.name, std::to_string(*settings.seed));
                }
                break;
            default:
                break;  // the example is spelled out; the rest are no settings
        }
    }
    return options;
}

}  // namespace

// Flattens the list into separate arguments, name then value, the form that storedSettings reads
// back.
std::vector<std::string> settingsArguments(const RenderSettings& settings) {
    std::vector<std::string> args;
    // The temporary vector lives for the whole loop, so its values can be moved out.
    for (SettingOption& option : settingOptions(settings)) {
        args.emplace_back(option.name);
        if (option.value) {
            args.push_back(std::move(*option.value));
        }
    }
    return args;
}

// Program name, then the settings in list order, then "-o" and the output, which is always added.
// Values and the output are passed through shellQuoted; option names are added as they stand.
std::string renderCommandLine(const RenderSettings& settings, const std::string& output) {
    std::string line(kProgramName);
    for (const SettingOption& option : settingOptions(settings)) {
        line += ' ';
        line += option.name;
        if (option.value) {
            line += ' ';
            line += shellQuoted(*option.value);
        }
    }
    line += " -o ";
    line += shellQuoted(output);
    return line;
}

// Returns the first Fields option whose target includes the field, or an empty view when none
// does.
std::string_view optionForField(Field field) {
    for (const Option& option : kOptions) {
        if (option.kind != Kind::Fields) {
            continue;
        }
        for (std::size_t i = 0; i < option.target.count; ++i) {
            if (option.target.fields[i] == field) {
                return option.name;
            }
        }
    }
    return {};
}

// Every spelling findOption accepts, each name followed by its alias if it has one.
std::vector<std::string_view> optionNames() {
    std::vector<std::string_view> names;
    for (const Option& option : kOptions) {
        names.push_back(option.name);
        if (!option.alias.empty()) {
            names.push_back(option.alias);
        }
    }
    return names;
}

std::vector<OptionDescription> optionDescriptions() {
    // The defaults as the normalised list of the default settings writes them.
    const std::vector<std::string> defaults = settingsArguments(RenderSettings{});
    // A switch counts as on when its name is in the default list. onlyWhenChanged options never
    // appear there, so their value text is taken directly. Any other option shows the element
    // after its name, or "" when it is absent, as --seed is without a seed and --beispiel always
    // is.
    const auto defaultOf = [&](const Option& option) -> std::string {
        const auto at = std::find(defaults.begin(), defaults.end(), option.name);
        if (option.kind == Kind::Switch) {
            return at == defaults.end() ? "aus" : "ein";
        }
        if (option.onlyWhenChanged) {
            return valueText(option, RenderSettings{});
        }
        return at == defaults.end() || at + 1 == defaults.end() ? "" : *(at + 1);
    };
    // The values an option takes, when they are few enough to offer them all.
    const auto choicesOf = [](const Option& option) {
        std::vector<std::string> choices;
        // A range of a few values is offered whole; the orbits' 255 are typed.
        if ((option.kind == Kind::Example || option.kind == Kind::Whole ||
             option.kind == Kind::ColourMode) &&
            option.max - option.min < 16) {
            for (std::uint64_t n = option.min; n <= option.max; ++n) {
                choices.push_back(std::to_string(n));
            }
        }
        // For a colour mode, the names follow the numbers.
        if (option.kind == Kind::ColourMode) {
            for (const ColourMode& mode : kColourModes) {
                choices.emplace_back(mode.name);
            }
        }
        if (option.kind == Kind::Background) {
            for (const auto& background : kBackgrounds) {
                choices.emplace_back(background.name);
            }
        }
        if (option.kind == Kind::Depth) {
            // A depth offers exactly its two values, replacing anything listed before.
            choices = {std::to_string(poster::kDefaultDepth), std::to_string(poster::kDeepDepth)};
        }
        return choices;
    };
    // Options without a value get None, -o gets File, --von gets Picture, and the rest get Choice
    // or Free depending on whether choicesOf found any.
    const auto valueKindOf = [](const Option& option, bool hasChoices) {
        if (!takesValue(option.kind)) {
            return ValueKind::None;
        }
        if (option.kind == Kind::Output) {
            return ValueKind::File;
        }
        if (option.kind == Kind::From) {
            return ValueKind::Picture;
        }
        return hasChoices ? ValueKind::Choice : ValueKind::Free;
    };
    std::vector<OptionDescription> descriptions;
    for (const Option& option : kOptions) {
        std::vector<std::string> choices = choicesOf(option);
        const ValueKind valueKind = valueKindOf(option, !choices.empty());
        // Integer kinds with min and max; Real and Depth get their own range text below.
        const bool ranged = option.kind == Kind::Example || option.kind == Kind::Whole ||
                            option.kind == Kind::ColourMode || option.kind == Kind::Passes ||
                            option.kind == Kind::Size || option.kind == Kind::Seed ||
                            option.kind == Kind::Threads;
        std::string range = ranged
                                ? std::to_string(option.min) + " bis " + std::to_string(option.max)
                                : std::string();
        if (option.kind == Kind::Real) {
            range = realText(option.lowest) + " bis " + realText(option.highest);
        }
        if (option.kind == Kind::Depth) {
            range = std::to_string(poster::kDefaultDepth) + " oder " +
                    std::to_string(poster::kDeepDepth);
        }
        descriptions.push_back({
            .name = option.name,
            .alias = option.alias,
            .value = option.value,
            .text = option.help,
            .range = std::move(range),
            .defaultValue = isSetting(option.kind) ? defaultOf(option) : std::string(),
            .setting = isSetting(option.kind),
            .valueKind = valueKind,
            .choices = std::move(choices),
        });
    }
    return descriptions;
}

}  // namespace fraktale
