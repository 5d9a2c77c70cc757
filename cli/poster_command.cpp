// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's poster mode: the checks of its options, the render on all cores, the picture.
#include "poster_command.h"

#include <stop_token>

#include "interrupt.h"
#include "picture/picture_file.h"
#include "picture/picture_settings.h"
#include "picture/poster_picture.h"
#include "picture/system_error.h"
#include "poster/poster_render.h"
#include "progress_display.h"
#include "render_command.h"
#include "trace_writer.h"

namespace fraktale::cli {

// The checks run in order and the first refusal wins, so --tiefe 16 without --dichte is reported
// before any format check. The format checks are skipped when there is no format.
std::optional<std::string> posterOptionsRefusal(const CommandLine& line,
                                                const ImageFormat* format) {
    const RenderSettings& s = line.settings;
    if (s.depth == poster::kDeepDepth && !s.density) {
        return "--tiefe 16 geht nur mit --dichte: ohne sie hat jedes Pixel eine der Farben mit "
               "8 Bit je Kanal";
    }
    if (line.trace && s.orbits >= 2) {
        return "--spur folgt einer Bahn; mit --bahnen " + std::to_string(s.orbits) +
               " geht das nicht";
    }
    if (format && s.transparent && !format->keepsAlpha) {
        return "--transparent braucht ein Format mit Transparenz (png, webp, tif); " +
               std::string(format->name) + " hat keine";
    }
    if (format && s.depth == poster::kDeepDepth && !format->keeps16Bits) {
        return "--tiefe 16 schreibt nur PNG, nicht " + std::string(format->name);
    }
    return std::nullopt;
}

// Returns the process exit code. Every failure goes through complain with its code, and success
// returns kSuccess.
int runPosterCommand(const CommandLine& line, const ImageFormat* format, std::FILE* out,
                     std::FILE* err, const Complaint& complain) {
    const RenderSettings& settings = line.settings;
    const poster::PosterJob job = posterJob(settings, line.threads);
    std::optional<TraceWriter> trace;
    if (line.trace) {
        trace.emplace(out);
    }
    std::optional<PictureOutput> output;
    if (line.output) {
        // Created but not opened yet; the first progress report opens it.
        output.emplace(*line.output, *format, fileno(out));
    }
    std::optional<ProgressDisplay> progress;
    bool outputFailed = false;
    // The render and the progress callback share the stop source. The callback requests the stop,
    // and the render reports Stopped.
    std::stop_source stop;

    poster::PosterControl control;
    control.stop = stop.get_token();
    control.trace = trace ? &*trace : nullptr;
    // The first report comes once the field texts are read, the memory is granted and the
    // buffers are there: the target is opened then, before the long work, as without a poster.
    control.onProgress = [&](const poster::PosterProgress& now) {
        // An open that fails stops the render. The failure is then reported below as a write
        // failure, under Stopped.
        if (output && !output->isOpen() && !output->open()) {
            outputFailed = true;
            stop.request_stop();
            return;
        }
        // The display exists only when err is a terminal, and it is made at the first report,
        // which brings the total passes and the memory.
        if (!progress && isTerminal(err)) {
            progress.emplace(err, now.totalPasses, now.memory);
        }
        // Ctrl+C or a failed trace stops the render at the next report.
        if (interruptSignal() != 0 || (trace && trace->failed())) {
            stop.request_stop();
            return;
        }
        if (progress) {
            progress->update(now.passes);
        }
    };
    const poster::PosterResult result = poster::renderPoster(job, control);
    // Flushed before the result is judged, so that a failed final write also shows in
    // trace->failed().
    if (trace) {
        trace->flush();
    }
    if (progress) {
        progress->finish(result.passes);
    }

    switch (result.status) {
        case poster::PosterStatus::Finished:
            break;
        case poster::PosterStatus::BadField:
            // The field the render refused is named by the option that sets it, as on the command
            // line.
            return complain(std::string(optionForField(result.inputError->field)) + ": " +
                                result.inputError->message,
                            kBadInput);
        case poster::PosterStatus::TooLittleMemory:
        case poster::PosterStatus::OutOfMemory:
            return complain(result.message, kBadInput);
        case poster::PosterStatus::BadJob:
            return complain("Diese Poster-Einstellungen gehen nicht zusammen", kBadInput);
        case poster::PosterStatus::Stopped:
            if (outputFailed) {
                return complain(output->errorMessage(), kWriteFailed);
            }
            // An interrupt or a failed trace falls through to the checks below, which report it.
            break;  // interrupted, or the trace failed
    }
    // Also a signal that came while the picture was finished: no file after Ctrl+C.
    if (const int signal = interruptSignal(); signal != 0) {
        // 128 plus the signal number, as shells report a process ended by a signal.
        return complain("Abgebrochen, es ist kein Bild geschrieben", 128 + signal);
    }
    if (trace && trace->failed()) {
        return complain("Die Spur kann nicht auf die Standardausgabe geschrieben werden (" +
                            systemErrorReason(trace->errorNumber()) + ")",
                        kWriteFailed);
    }
    if (output) {
        // Written only after all checks passed; the picture's texts include the number of passes
        // actually made.
        if (!writePoster(*output, result.image, pictureTexts(settings, result.passes))) {
            return complain(output->errorMessage(), kWriteFailed);
        }
    }
    if (progress) {
        // Closed only on success.
        progress->close(line.output, settings.width, settings.height, result.passes);
    }
    return kSuccess;
}

}  // namespace fraktale::cli
