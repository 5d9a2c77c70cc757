// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer as a whole: parse, run the picture, write it; every failure becomes one line.
#include "render_command.h"

#include <limits>
#include <optional>

#include "help_text.h"
#include "options.h"
#include "picture_file.h"
#include "picture_run.h"
#include "picture_settings.h"
#include "progress_display.h"
#include "trace_writer.h"

namespace fraktale::cli {

namespace {

// Often enough for a display updated a few times a second, rare enough to cost nothing.
constexpr std::uint32_t kProgressPumpInterval = 1 << 16;
constexpr std::uint32_t kNoPumps = std::numeric_limits<std::uint32_t>::max();

// A message quotes file names and field texts as given, and those may hold a line break or other
// control characters; shown as '?', as the option parser shows them, it stays one line.
std::string oneLine(std::string message) {
    for (char& c : message) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = '?';
        }
    }
    return message;
}

}  // namespace

int runRenderCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    const auto complain = [&](const std::string& message, ExitStatus status) {
        std::fprintf(err, "%s: %s\n", std::string(kProgramName).c_str(), oneLine(message).c_str());
        return status;
    };

    ParsedCommandLine parsed = parseCommandLine(args, readStoredArguments);
    if (!parsed.commandLine) {
        return complain(parsed.error, kBadInput);
    }
    CommandLine& line = *parsed.commandLine;
    if (line.help) {
        std::fputs(std::string(helpText()).c_str(), out);
        return kSuccess;
    }
    RenderSettings& settings = line.settings;
    if (!settings.seed) {
        settings.seed = clockSeed();  // recorded in the picture, so it can be made again
    }

    PictureRun picture(settings);
    std::optional<TraceWriter> trace;
    if (line.trace) {
        trace.emplace(out);
        picture.setPassObserver(&*trace);
    }
    std::optional<PngOutput> output;
    if (line.output) {
        output.emplace(*line.output);
    }
    std::optional<ProgressDisplay> progress;
    if (isTerminal(err)) {
        progress.emplace(err, settings.passLimit);
    }

    // The first pump comes after Start has accepted the field texts and before the first pass:
    // opening the target there reports bad field texts first and an unwritable target before
    // the long work rather than after it.
    bool outputFailed = false;
    picture.onPump(progress ? kProgressPumpInterval : kNoPumps, [&](const RunProgress& now) {
        if (output && !output->isOpen() && !output->open()) {
            outputFailed = true;
            picture.stop();
            return;
        }
        if (progress) {
            progress->update(now);
        }
    });
    const bool started = picture.run();
    if (trace) {
        trace->flush();
    }
    if (progress) {
        progress->finish(picture.passes());
    }

    if (!started) {
        const InputError error = *picture.inputError();
        return complain(std::string(optionForField(error.field)) + ": " + error.message, kBadInput);
    }
    if (outputFailed) {
        return complain(output->errorMessage(), kWriteFailed);
    }
    if (output) {
        const MemoryHost& host = picture.host();
        if (!output->write(host.pixels().data(), host.width(), host.height(),
                           pictureTexts(settings, picture.passes()))) {
            return complain(output->errorMessage(), kWriteFailed);
        }
    }
    return kSuccess;
}

}  // namespace fraktale::cli
