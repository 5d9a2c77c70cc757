// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer as a whole: parse, run the picture, write it; every failure becomes one line.
#include "render_command.h"

#include <cerrno>
#include <limits>
#include <new>
#include <optional>

#include "help_text.h"
#include "interrupt.h"
#include "picture/argument_text.h"
#include "picture/image_format.h"
#include "picture/message_text.h"
#include "picture/options.h"
#include "picture/output_file.h"
#include "picture/picture_file.h"
#include "picture/picture_settings.h"
#include "picture/png_texts.h"
#include "picture/system_error.h"
#include "picture_memory.h"
#include "picture_run.h"
#include "poster_command.h"
#include "progress_display.h"
#include "trace_writer.h"

namespace fraktale::cli {

namespace {

// Often enough for a display updated a few times a second and for noticing a closed trace
// pipe or Ctrl+C, rare enough to cost nothing.
constexpr std::uint32_t kPumpInterval = 1 << 16;

bool writeText(std::FILE* out, const std::string& text, int& errorNumber) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (!written || std::fflush(out) != 0 || std::ferror(out)) {
        errorNumber = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

// The settings that a PNG of these settings would carry, with the longest seed there is.
std::size_t storedSettingsLength(RenderSettings settings) {
    settings.seed = std::numeric_limits<std::uint64_t>::max();
    return joinArguments(settingsArguments(settings)).size();
}

}  // namespace

int runRenderCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    const auto complain = [&](const std::string& message, int status) {
        std::fprintf(err, "%s: %s\n", std::string(kProgramName).c_str(), oneLine(message).c_str());
        return status;
    };

    ParsedCommandLine parsed = parseCommandLine(args, readStoredArguments);
    if (!parsed.commandLine) {
        return complain(parsed.error, kBadInput);
    }
    CommandLine& line = *parsed.commandLine;
    if (line.help) {
        int errorNumber = 0;
        if (!writeText(out, helpText(), errorNumber)) {
            return complain("Die Hilfe kann nicht auf die Standardausgabe geschrieben werden (" +
                                systemErrorReason(errorNumber) + ")",
                            kWriteFailed);
        }
        return kSuccess;
    }
    if (!line.output && !line.trace) {
        return complain(
            "Nichts zu tun: -o DATEI schreibt das Bild, --spur die Durchläufe "
            "(Hilfe: --hilfe)",
            kBadInput);
    }
    if (line.output && line.trace && isSameAsStandardOutput(*line.output, fileno(out))) {
        return complain("-o " + quotedName(*line.output) +
                            " und --spur schreiben beide auf die Standardausgabe; nur eines "
                            "von beiden geht",
                        kBadInput);
    }
    const ImageFormat* format = nullptr;
    if (line.output) {
        const FormatChoice choice = formatForName(*line.output);
        if (!choice.format) {
            return complain(choice.error, kBadInput);
        }
        format = choice.format;
    }
    if (const auto refusal = posterOptionsRefusal(line, format)) {
        return complain(*refusal, kBadInput);
    }
    RenderSettings& settings = line.settings;
    if (format && format->carriesSettings && storedSettingsLength(settings) > kMaxPictureText) {
        return complain("Die Einstellungen sind zu lang für das Bild (" +
                            std::to_string(storedSettingsLength(settings)) +
                            " Bytes, höchstens 1 MiB)",
                        kBadInput);
    }
    if (!settings.seed) {
        settings.seed = clockSeed();  // recorded in the picture, so it can be made again
    }
    if (poster::isPosterMode(settings)) {
        return runPosterCommand(line, format, out, err, complain);
    }

    std::optional<PictureRun> picture;
    try {
        picture.emplace(settings);
    } catch (const std::bad_alloc&) {
        return complain("Für ein Bild von " + std::to_string(settings.width) + "x" +
                            std::to_string(settings.height) +
                            " Pixeln fehlt der Speicher (nötig: " +
                            memoryText(pictureMemory(settings.width, settings.height)) + ")",
                        kBadInput);
    }
    std::optional<TraceWriter> trace;
    if (line.trace) {
        trace.emplace(out);
        picture->setPassObserver(&*trace);
    }
    std::optional<PictureOutput> output;
    if (line.output) {
        output.emplace(*line.output, *format, fileno(out));
    }
    std::optional<ProgressDisplay> progress;
    if (isTerminal(err)) {
        progress.emplace(err, settings.passLimit);
    }

    // The first pump comes after Start has accepted the field texts and before the first pass:
    // opening the target there reports bad field texts first and an unwritable target before
    // the long work rather than after it.
    bool outputFailed = false;
    picture->onPump(kPumpInterval, [&](const RunProgress& now) {
        if (output && !output->isOpen() && !output->open()) {
            outputFailed = true;
            picture->stop();
            return;
        }
        if (interruptSignal() != 0) {
            picture->stop();
            return;
        }
        if (trace && trace->failed()) {
            picture->stop();  // nobody reads the trace any more
            return;
        }
        if (progress) {
            progress->update(now);
        }
    });
    const bool started = picture->run();
    if (trace) {
        trace->flush();
    }
    if (progress) {
        progress->finish(picture->passes());
    }

    if (!started) {
        const InputError error = *picture->inputError();
        return complain(std::string(optionForField(error.field)) + ": " + error.message, kBadInput);
    }
    if (outputFailed) {
        return complain(output->errorMessage(), kWriteFailed);
    }
    if (const int signal = interruptSignal(); signal != 0) {
        return complain("Abgebrochen, es ist kein Bild geschrieben", 128 + signal);
    }
    if (trace && trace->failed()) {
        return complain("Die Spur kann nicht auf die Standardausgabe geschrieben werden (" +
                            systemErrorReason(trace->errorNumber()) + ")",
                        kWriteFailed);
    }
    if (output) {
        const MemoryHost& host = picture->host();
        // Transparent: the alpha the host keeps says what was drawn since the last clear.
        if (!output->write(host.pixels().data(),
                           settings.transparent ? PixelLayout::Argb32 : PixelLayout::Rgb32,
                           host.width(), host.height(),
                           pictureTexts(settings, picture->passes()))) {
            return complain(output->errorMessage(), kWriteFailed);
        }
    }
    if (progress) {
        progress->close(line.output ? std::optional<std::string>(*line.output) : std::nullopt,
                        settings.width, settings.height, picture->passes());
    }
    return kSuccess;
}

}  // namespace fraktale::cli
