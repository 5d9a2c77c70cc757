// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options: one table says what each option is; parsing and normalising follow it.
#include "options.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/backgrounds.h"
#include "engine/examples.h"
#include "field_targets.h"

namespace fraktale::cli {

namespace {

// The kind decides everything else about an option: whether tokenise takes the next argument as
// its value (takesValue), how applySetting reads that value, whether it counts as a setting
// (isSetting), and how settingsArguments writes it back.
enum class Kind {
    Example,     // --beispiel N
    Whole,       // a menu choice by number
    Switch,      // a check box switched on
    Fields,      // field texts, a comma-separated list for several fields
    Background,  // a name of the background menu
    Passes,
    Size,
    Seed,
    Trace,
    Output,
    From,
    Help,
};

// One row of the table; besides the name and kind, only the members that belong to its kind are
// filled in and the others keep their null or zero defaults.
struct Option {
    std::string_view name;
    std::string_view alias = {};
    Kind kind;
    int RenderSettings::*whole = nullptr;  // Whole
    std::uint64_t min = 0, max = 0;        // Example, Whole
    bool RenderSettings::*flag = nullptr;  // Switch
    FieldTarget target{};                  // Fields
};

// kMaxPasses and kMaxSide are the upper bounds for --iterationen and for each side of --groesse;
// kMaxSeed is the whole uint64 range, so a seed that is too large is refused by from_chars's
// overflow error in parseWhole rather than by the range check.
constexpr std::uint64_t kMaxPasses = 1'000'000'000'000;
constexpr std::uint64_t kMaxSide = 16384;
constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint64_t>::max();

// The order of the table is the order of the normalised list.
constexpr std::array kOptions{
    Option{.name = "--beispiel", .kind = Kind::Example, .min = 1, .max = kExampleCount},
    Option{.name = "--matrix",
           .kind = Kind::Whole,
           .whole = &RenderSettings::Matrix_Nr,
           .min = 1,
           .max = 6},
    Option{.name = "--formel",
           .kind = Kind::Whole,
           .whole = &RenderSettings::Fktn,
           .min = 1,
           .max = 11},
    Option{.name = "--farbmodus",
           .kind = Kind::Whole,
           .whole = &RenderSettings::Farb_Typ,
           .min = 0,
           .max = 9},
    Option{.name = "--farben", .kind = Kind::Switch, .flag = &RenderSettings::Farbe},
    Option{.name = "--eigen", .kind = Kind::Switch, .flag = &RenderSettings::Eigen},
    Option{.name = "--wechsel", .kind = Kind::Switch, .flag = &RenderSettings::Wechsel},
    Option{.name = "--zyklisch", .kind = Kind::Switch, .flag = &RenderSettings::Zykl},
    Option{.name = "--fx", .kind = Kind::Fields, .target = kRowFx},
    Option{.name = "--fy", .kind = Kind::Fields, .target = kRowFy},
    Option{.name = "--fz", .kind = Kind::Fields, .target = kRowFz},
    Option{.name = "--a", .kind = Kind::Fields, .target = kRowA},
    Option{.name = "--start", .kind = Kind::Fields, .target = kStartPoint},
    Option{.name = "--symmetrie", .kind = Kind::Fields, .target = kSymmetry},
    Option{.name = "--scala", .kind = Kind::Fields, .target = kScales},
    Option{.name = "--offset", .kind = Kind::Fields, .target = kOffsets},
    Option{.name = "--hintergrund", .kind = Kind::Background},
    Option{.name = "--iterationen", .kind = Kind::Passes},
    Option{.name = "--groesse", .kind = Kind::Size},
    Option{.name = "--seed", .kind = Kind::Seed},
    Option{.name = "--spur", .kind = Kind::Trace},
    Option{.name = "--ausgabe", .alias = "-o", .kind = Kind::Output},
    Option{.name = "--von", .kind = Kind::From},
    Option{.name = "--hilfe", .alias = "--help", .kind = Kind::Help},
};

// Switch, Trace and Help stand alone; every other kind takes the argument after it.
bool takesValue(Kind kind) {
    return kind != Kind::Switch && kind != Kind::Trace && kind != Kind::Help;
}

// Trace, Output, From and Help are not settings: applySettings passes over them, and
// storedSettings refuses them.
bool isSetting(Kind kind) {
    return kind != Kind::Trace && kind != Kind::Output && kind != Kind::From && kind != Kind::Help;
}

// A linear search that compares the whole spelling with the name and the alias, so "--ausgabe=x"
// and abbreviations like "--aus" find nothing.
const Option* findOption(std::string_view spelled) {
    for (const Option& option : kOptions) {
        if (spelled == option.name || (!option.alias.empty() && spelled == option.alias)) {
            return &option;
        }
    }
    return nullptr;
}

// A value as a message shows it: on one line, whatever it holds.
std::string shown(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Bytes below 0x20, such as a newline or an escape, become '?'; bytes from 0x80 up pass
        // unchanged, so UTF-8 text is shown as it was typed.
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return "„" + out + "“";
}

// The option as the user spelled it, name or alias, which messages repeat, and its value, which
// stays empty for options that take none.
struct Token {
    const Option* option;
    std::string spelled;
    std::string value;
};

// A non-empty error means tokenising stopped, and the tokens are then empty.
struct Tokens {
    std::vector<Token> tokens;
    std::string error;
};

// An argument without a leading dash is surplus. For "--seed=5" the part before '=' is a known
// option, so the message suggests „--seed 5“, because values are only taken as separate arguments.
std::string unknownArgument(const std::string& arg) {
    if (!arg.starts_with("-")) {
        return "Überzähliges Argument " + shown(arg) + " (Hilfe: --hilfe)";
    }
    const auto equals = arg.find('=');
    if (equals != std::string::npos && findOption(std::string_view(arg).substr(0, equals))) {
        return "Unbekannte Option " + shown(arg) + ": der Wert steht als eigenes Argument, etwa " +
               shown(arg.substr(0, equals) + " " + arg.substr(equals + 1));
    }
    return "Unbekannte Option " + shown(arg) + " (Hilfe: --hilfe)";
}

// The argument after an option that takes a value is its value, whatever it looks like.
Tokens tokenise(const std::vector<std::string>& args) {
    Tokens result;
    // Stops at the first unknown argument or the first missing value, so at most one error is
    // reported.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = findOption(args[i]);
        if (!option) {
            return {{}, unknownArgument(args[i])};
        }
        Token token{.option = option, .spelled = args[i], .value = {}};
        if (takesValue(option->kind)) {
            if (i + 1 == args.size()) {
                return {{}, "Option " + args[i] + " erwartet einen Wert"};
            }
            // The value is taken verbatim, even an empty one or one that starts with a dash:
            // "--ausgabe --hilfe" names a file called --hilfe.
            token.value = args[++i];
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

// Plain digits only: no sign, no blanks, no separators.
std::optional<std::uint64_t> parseWhole(std::string_view text, std::uint64_t min,
                                        std::uint64_t max) {
    // The digit check refuses empty text, signs and blanks before from_chars runs. Leading zeros
    // are accepted: "007" gives 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A result_out_of_range error refuses numbers above the uint64 range instead of wrapping them.
    // The bounds are inclusive: --matrix 7 fails against the maximum of 6.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Splits at every comma and keeps empty elements, so there is always one element more than there
// are commas: "1,,2" gives {"1","","2"}, "" gives {""} and "1," gives {"1",""}.
std::vector<std::string> splitList(const std::string& value) {
    std::vector<std::string> elements;
    std::size_t begin = 0;
    for (;;) {
        const auto comma = value.find(',', begin);
        // For the last element, comma is npos, so the length npos - begin makes substr take the
        // rest of the text.
        elements.push_back(value.substr(begin, comma - begin));
        if (comma == std::string::npos) {
            return elements;
        }
        begin = comma + 1;
    }
}

std::string fieldsExpected(const FieldTarget& target) {
    if (target.oneFillsAll) {
        return "1 oder " + std::to_string(target.count) + " Zahlen, durch Komma getrennt";
    }
    return std::to_string(target.count) + " Zahlen, durch Kommas getrennt";
}

// Joins the menu names as "a, b oder c": for three names, i = 0 adds nothing, i = 1 adds ", " and
// i = 2 adds " oder ".
std::string backgroundsExpected() {
    std::string names;
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        names += i == 0 ? "" : i + 1 == kBackgrounds.size() ? " oder " : ", ";
        names += kBackgrounds[i].name;
    }
    return names;
}

// Applies one setting; on a bad value returns what was expected instead.
std::optional<std::string> applySetting(RenderSettings& settings, const Token& token) {
    const Option& option = *token.option;
    const std::string& value = token.value;
    const auto between = [&](std::uint64_t min, std::uint64_t max) {
        return "eine ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max);
    };
    switch (option.kind) {
        case Kind::Example:
            if (const auto n = parseWhole(value, option.min, option.max)) {
                // Tokens are applied in command-line order, so options after --beispiel are
                // applied on top of whatever applyExample set.
                applyExample(settings, example(static_cast<int>(*n)));
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Whole:
            if (const auto n = parseWhole(value, option.min, option.max)) {
                // The narrowing to int keeps the value, because the row's maximum bounds it.
                settings.*option.whole = static_cast<int>(*n);
                return std::nullopt;
            }
            return between(option.min, option.max);
        case Kind::Switch:
            // A switch can only be turned on. Without its option, the switch keeps its default or
            // the value from a picture or an example.
            settings.*option.flag = true;
            return std::nullopt;
        case Kind::Fields: {
            const FieldTarget& target = option.target;
            // A single field takes the whole text: a comma in it is Start's to refuse.
            std::vector<std::string> elements =
                target.count == 1 ? std::vector<std::string>{value} : splitList(value);
            // For a target that takes one value for all its fields, "--scala 2" on three fields
            // fills all three with "2". A list of two values for three fields still fails the
            // count check.
            if (elements.size() == 1 && target.oneFillsAll) {
                elements.assign(target.count, value);
            }
            if (elements.size() != target.count) {
                return fieldsExpected(target);
            }
            for (std::size_t i = 0; i < target.count; ++i) {
                // Field texts are stored as typed. Whether they are numbers is decided later, when
                // Start reads the fields, and optionForField then names the option in the message.
                settings.text(target.fields[i]) = elements[i];
            }
            return std::nullopt;
        }
        case Kind::Background:
            // Only a name from the background menu is accepted, and the setting keeps the name,
            // not the colour.
            if (backgroundByName(value)) {
                settings.background = value;
                return std::nullopt;
            }
            return backgroundsExpected();
        case Kind::Passes:
            if (const auto n = parseWhole(value, 0, kMaxPasses)) {
                settings.passLimit = *n;
                return std::nullopt;
            }
            return between(0, kMaxPasses);
        case Kind::Size: {
            // The value is split at the first lowercase 'x': "600x533" gives 600 by 533.
            // "600X533", "600x" and "600x5x3" fail because a part is missing or is not plain
            // digits. Without an 'x' there is no height, so the size is refused.
            const auto cross = value.find('x');
            const auto width = parseWhole(std::string_view(value).substr(0, cross), 1, kMaxSide);
            const auto height = cross == std::string::npos
                                    ? std::nullopt
                                    : parseWhole(value.substr(cross + 1), 1, kMaxSide);
            if (width && height) {
                settings.width = static_cast<int>(*width);
                settings.height = static_cast<int>(*height);
                return std::nullopt;
            }
            return "Breite x Höhe in Pixeln wie 600x533, je 1 bis " + std::to_string(kMaxSide);
        }
        case Kind::Seed:
            if (const auto n = parseWhole(value, 0, kMaxSeed)) {
                // The seed is only set when it is given. settingsArguments writes it back only if
                // it is present.
                settings.seed = *n;
                return std::nullopt;
            }
            return between(0, kMaxSeed);
        case Kind::Trace:
        case Kind::Output:
        case Kind::From:
        case Kind::Help:
            // These kinds are handled by parseCommandLine, not here.
            break;
    }
    return std::nullopt;
}

// Stops at the first bad value, and the tokens before it have already changed the settings. The
// message repeats the spelling the user typed.
std::optional<std::string> applySettings(RenderSettings& settings,
                                         const std::vector<Token>& tokens) {
    for (const Token& token : tokens) {
        if (!isSetting(token.option->kind)) {
            continue;
        }
        if (const auto expected = applySetting(settings, token)) {
            return "Ungültiger Wert für " + token.spelled + ": " + shown(token.value) +
                   " (erwartet: " + *expected + ")";
        }
    }
    return std::nullopt;
}

// The settings a picture keeps: setting options only, on top of the defaults.
std::optional<RenderSettings> storedSettings(const std::vector<std::string>& args,
                                             std::string& error) {
    const Tokens parsed = tokenise(args);
    if (!parsed.error.empty()) {
        error = parsed.error;
        return std::nullopt;
    }
    for (const Token& token : parsed.tokens) {
        // A stored list that names an output, another picture, help or the trace is refused as a
        // whole rather than partly used.
        if (!isSetting(token.option->kind)) {
            error = "Option " + token.spelled + " gehört nicht zu den Einstellungen";
            return std::nullopt;
        }
    }
    // The stored settings start from the defaults, not from the command line, which is applied on
    // top of them later.
    RenderSettings settings;
    if (const auto failed = applySettings(settings, parsed.tokens)) {
        error = *failed;
        return std::nullopt;
    }
    return settings;
}

}  // namespace

// Two passes over the tokens. The first collects the options that are not settings, and a later
// --ausgabe or --von replaces an earlier one. The second applies the settings on top of the
// defaults, or on top of a picture's settings.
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
                // An empty file name is refused here, because applySetting never sees Output
                // values.
                if (token.value.empty()) {
                    return {std::nullopt, "Ungültiger Wert für " + token.spelled +
                                              ": „“ (erwartet: ein Dateiname)"};
                }
                line.output = token.value;
                break;
            case Kind::From:
                line.from = token.value;
                break;
            case Kind::Help:
                line.help = true;
                break;
            default:
                break;
        }
    }
    // With help, the picture is not read and no setting is checked, so bad values go unreported.
    if (line.help) {
        return {line, {}};  // only the usage text is wanted
    }
    if (line.from) {
        // The reader is supplied by the caller. When it finds no arguments, its error is passed on
        // unchanged.
        const StoredArguments stored = readPicture(*line.from);
        if (!stored.arguments) {
            return {std::nullopt, stored.error};
        }
        std::string error;
        const auto settings = storedSettings(*stored.arguments, error);
        if (!settings) {
            return {std::nullopt, "Die Einstellungen im Bild " + shown(*line.from) +
                                      " sind nicht lesbar: " + error};
        }
        line.settings = *settings;
    }
    // Command-line settings override the picture's: a picture stored with --matrix 3, run with
    // --matrix 5, renders with 5.
    if (const auto error = applySettings(line.settings, parsed.tokens)) {
        return {std::nullopt, *error};
    }
    return {line, {}};
}

// The inverse of storedSettings. Every setting is written in table order, so reading the list back
// gives the same settings. --beispiel is left out, because its values appear as the individual
// settings. Switches appear only when on, because a Switch option can only turn one on. The seed
// appears only when set.
std::vector<std::string> settingsArguments(const RenderSettings& settings) {
    std::vector<std::string> args;
    const auto add = [&](std::string_view name, std::string value) {
        args.emplace_back(name);
        args.push_back(std::move(value));
    };
    for (const Option& option : kOptions) {
        switch (option.kind) {
            case Kind::Whole:
                add(option.name, std::to_string(settings.*option.whole));
                break;
            case Kind::Switch:
                if (settings.*option.flag) {
                    args.emplace_back(option.name);
                }
                break;
            case Kind::Fields: {
                std::string list;
                for (std::size_t i = 0; i < option.target.count; ++i) {
                    // Joined with commas so that splitList in applySetting gives back one element
                    // per field.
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
                if (settings.seed) {
                    add(option.name, std::to_string(*settings.seed));
                }
                break;
            default:
                break;  // the example is spelled out; the rest are no settings
        }
    }
    return args;
}

// Returns the first Fields option whose target includes the field, for messages about a refused
// field text; an empty view if none does.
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

// Each name is followed by its alias, if it has one, in table order.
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

}  // namespace fraktale::cli
