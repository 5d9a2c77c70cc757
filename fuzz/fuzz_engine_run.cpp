// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: Start and a short run from any field texts, menu choices and switches.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/choices.h"
#include "engine/generator.h"
#include "engine/memory_host.h"
#include "engine/start_fields.h"
#include "fuzz_check.h"

namespace {

using fraktale::Field;
using fraktale::fuzz::check;

constexpr std::uint64_t kPassLimit = 1000;

// Every field Start reads, in the order the input gives their texts.
constexpr const auto& kReadFields = fraktale::kInputFields;

// How Start's refusals begin; each goes on to name the field and show its text.
constexpr std::string_view kRefusals[] = {
    "Ungültige Zahl im Feld ",
    "Zahl außerhalb des zulässigen Bereichs im Feld ",
};

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// The digits of a word as a number (wrapping around), so every word means some number.
std::uint64_t numberIn(std::string_view word) {
    std::uint64_t value = 0;
    for (const char c : word) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return value;
}

// A number wrapped into first..last; one already inside stays as it is.
int within(std::uint64_t value, int first, int last) {
    const auto span = static_cast<std::uint64_t>(last - first + 1);
    return first + static_cast<int>((value - static_cast<std::uint64_t>(first)) % span);
}

struct Run {
    fraktale::NumberFormat format = fraktale::NumberFormat::german();
    fraktale::Settings choices;  // the menus and switches; its texts are not used
    std::uint64_t seed = 0;
    std::vector<std::string_view> texts;  // for kReadFields; missing ones keep the window's
};

// The first line: "<de|en> <Matrix_Nr> <Fktn> <Farb_Typ> <switches> <seed>", where the switches
// are the letters F, E, W, Z (Farbe, Eigen, Wechsel, Zykl) that are on, such as "-E--". Each
// further line is the text of one field of kReadFields.
Run readRun(std::string_view input) {
    Run run;
    std::vector<std::string_view> lines = splitAt(input, '\n');
    const std::vector<std::string_view> words = splitAt(lines.front(), ' ');
    const auto word = [&](std::size_t i) { return i < words.size() ? words[i] : ""; };
    if (word(0) == "en") {
        run.format = {".", ","};
    }
    run.choices.Matrix_Nr = within(numberIn(word(1)), 1, fraktale::kMatrixFormCount);
    run.choices.Fktn = within(numberIn(word(2)), 1, fraktale::kFormulaCount);
    run.choices.Farb_Typ = within(numberIn(word(3)), 0, fraktale::kColourModeCount - 1);
    const std::string_view switches = word(4);
    run.choices.Farbe = switches.find('F') != std::string_view::npos;
    run.choices.Eigen = switches.find('E') != std::string_view::npos;
    run.choices.Wechsel = switches.find('W') != std::string_view::npos;
    run.choices.Zykl = switches.find('Z') != std::string_view::npos;
    run.seed = numberIn(word(5));
    lines.erase(lines.begin());
    lines.resize(std::min(lines.size(), kReadFields.size()));
    run.texts = std::move(lines);
    return run;
}

std::array<std::string, kReadFields.size()> readTexts(const fraktale::MemoryHost& host) {
    std::array<std::string, kReadFields.size()> texts;
    for (std::size_t i = 0; i < kReadFields.size(); ++i) {
        texts[i] = host.fieldText(kReadFields[i].field);
    }
    return texts;
}

bool isGermanRefusal(const std::string& message) {
    return std::any_of(std::begin(kRefusals), std::end(kRefusals),
                       [&](std::string_view opening) { return message.starts_with(opening); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Run run = readRun({reinterpret_cast<const char*>(data), size});

    // Set up as the window is after the user's choices: load, menus, switches, field texts.
    fraktale::MemoryHost host(64, 64, run.format);
    fraktale::Generator gen(host, fraktale::Random::seeded(run.seed));
    gen.Load();
    fraktale::makeChoices(gen, run.choices);
    for (std::size_t i = 0; i < run.texts.size(); ++i) {
        host.setFieldText(kReadFields[i].field, std::string(run.texts[i]));
    }
    const auto textsBefore = readTexts(host);
    const std::string counterBefore = host.fieldText(Field::txt_Iterat);
    const std::vector<std::uint32_t> pixelsBefore = host.pixels();
    const int clearsBefore = host.clearCount();

    gen.Run_Start(kPassLimit);

    if (!host.errors().empty()) {
        check(host.errors().size() == 1, "Start reports one field");
        check(isGermanRefusal(host.errors().front().message), "Start's report is German");
        check(readTexts(host) == textsBefore, "a refused Start changes no field text");
        check(host.fieldText(Field::txt_Iterat) == counterBefore,
              "a refused Start leaves the counter");
        check(host.pixels() == pixelsBefore && host.clearCount() == clearsBefore,
              "a refused Start leaves the picture");
        return 0;
    }
    check(host.lastProgress().passes == kPassLimit, "an accepted run ends at the pass limit");
    check(host.fieldText(Field::txt_Iterat) == std::to_string(kPassLimit),
          "the counter shows the pass limit");

    // The texts Start leaves are its own reading of the fields: Start accepts them again and
    // changes none of them.
    const auto textsAfter = readTexts(host);
    gen.Run_Start(0);
    check(host.errors().empty(), "Start accepts the texts it wrote");
    check(readTexts(host) == textsAfter, "Start changes no text it wrote");
    return 0;
}
