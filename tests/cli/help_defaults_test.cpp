// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's defaults are what --hilfe says they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/help_text.h"
#include "picture/options.h"

namespace fraktale::cli {
namespace {

StoredArguments noPicture(const std::string& path) {
    return {std::nullopt, "kein Bild: " + path};
}

// Each option line of the usage text with its "(Vorgabe ...)", which may stand on the line
// after the option's own.
struct Documented {
    std::string option;
    std::string value;
};

std::vector<Documented> documentedDefaults() {
    const std::string help(helpText());
    std::vector<Documented> found;
    std::size_t at = 0;
    while ((at = help.find("\n  --", at)) != std::string::npos) {
        const std::size_t begin = at + 3;
        const std::size_t nameEnd = help.find_first_of(" ,\n", begin);
        const std::size_t nextOption = help.find("\n  -", begin);
        const std::size_t vorgabe = help.find("(Vorgabe ", begin);
        if (vorgabe != std::string::npos && vorgabe < nextOption) {
            const std::size_t valueBegin = vorgabe + 9;
            found.push_back({help.substr(begin, nameEnd - begin),
                             help.substr(valueBegin, help.find(')', valueBegin) - valueBegin)});
        }
        at = begin;
    }
    return found;
}

TEST(HelpDefaults, GivingEachDocumentedDefaultChangesNothing) {
    const std::vector<Documented> documented = documentedDefaults();
    // matrix, formel, farbmodus, the four rows, start, symmetrie, scala, offset, hintergrund,
    // iterationen, groesse
    ASSERT_GE(documented.size(), 14u);
    for (const Documented& d : documented) {
        if (d.value == "aus") {
            continue;  // a switch that is off by default is given by leaving it out
        }
        const ParsedCommandLine parsed = parseCommandLine({d.option, d.value}, noPicture);
        ASSERT_TRUE(parsed.commandLine) << d.option << " " << d.value << ": " << parsed.error;
        EXPECT_TRUE(parsed.commandLine->settings == RenderSettings{}) << d.option << " " << d.value;
    }
}

TEST(HelpDefaults, SwitchesAreOffAndNoSeedIsSet) {
    const RenderSettings settings;
    EXPECT_FALSE(settings.Farbe);
    EXPECT_FALSE(settings.Eigen);
    EXPECT_FALSE(settings.Wechsel);
    EXPECT_FALSE(settings.Zykl);
    EXPECT_FALSE(settings.seed);
}

// What the window's fields hold where the renderer keeps them; the scales differ on purpose
// (10 instead of 1000000, which shrinks every orbit to a few pixels).
TEST(HelpDefaults, TheGridAndStartPointAreTheWindows) {
    const std::vector<std::string> args = settingsArguments(RenderSettings{});
    const auto valueOf = [&](const std::string& option) {
        for (std::size_t i = 0; i + 1 < args.size(); ++i) {
            if (args[i] == option) {
                return args[i + 1];
            }
        }
        return std::string("(fehlt)");
    };
    EXPECT_EQ(valueOf("--fx"), "0.6,0.7,0.2");
    EXPECT_EQ(valueOf("--fy"), "0.1,0.5,0.9");
    EXPECT_EQ(valueOf("--fz"), "0.8,0.3,0.4");
    EXPECT_EQ(valueOf("--a"), "-1,0,1");
    EXPECT_EQ(valueOf("--start"), "0.01,0.02,0.03");
    EXPECT_EQ(valueOf("--symmetrie"), "3");
    EXPECT_EQ(valueOf("--scala"), "10,10");
    EXPECT_EQ(valueOf("--offset"), "0,0");
}

}  // namespace
}  // namespace fraktale::cli
