// SPDX-License-Identifier: GPL-3.0-or-later
// A poster rendered and written on a thread of its own, watched and stopped from the window's.
#include "poster_worker.h"

#include "picture/image_format.h"
#include "picture/picture_file.h"
#include "picture/picture_settings.h"
#include "picture/poster_picture.h"
#include "poster/poster_render.h"

namespace fraktale {

namespace {

// A picture file never goes to standard output.
constexpr int kNoStandardOutput = -1;

}  // namespace

PosterWorker::PosterWorker(RenderSettings settings, std::string fileName,
                           MemoryLimitSource memoryLimit)
    : m_totalPasses(settings.passLimit),
      m_thread([this, settings = std::move(settings), fileName = std::move(fileName),
                memoryLimit = std::move(memoryLimit)](std::stop_token stop) {
          run(std::move(stop), settings, fileName, memoryLimit);
      }) {}

PosterWorker::~PosterWorker() {
    cancel();  // the thread's destructor joins
}

void PosterWorker::cancel() {
    m_thread.request_stop();
}

PosterWorker::Progress PosterWorker::progress() const {
    return {.passes = m_passes.load(std::memory_order_relaxed),
            .totalPasses = m_totalPasses.load(std::memory_order_relaxed),
            .memory = m_memory.load(std::memory_order_relaxed)};
}

void PosterWorker::run(std::stop_token stop, const RenderSettings& settings,
                       const std::string& fileName, const MemoryLimitSource& memoryLimit) {
    Outcome outcome;
    PictureOutput output(fileName, kPngFormat, kNoStandardOutput);
    std::stop_source ending;  // the dialog's cancel, or a target that cannot be written
    std::stop_callback cancelled(stop, [&ending] { ending.request_stop(); });
    bool outputFailed = false;

    poster::PosterControl control;
    control.stop = ending.get_token();
    control.memoryLimit = memoryLimit;
    control.progressInterval = std::chrono::milliseconds(50);
    // The first report comes once the memory is granted: the target is opened then, before the
    // long work, as the renderer opens it.
    control.onProgress = [&](const poster::PosterProgress& now) {
        if (!output.isOpen() && !output.open()) {
            outputFailed = true;
            ending.request_stop();
            return;
        }
        m_memory.store(now.memory, std::memory_order_relaxed);
        m_passes.store(now.passes, std::memory_order_relaxed);
    };
    const poster::PosterResult result = poster::renderPoster(posterJob(settings, 0), control);
    outcome.passes = result.passes;
    switch (result.status) {
        case poster::PosterStatus::Finished:
            if (stop.stop_requested()) {  // cancelled while the picture was finished
                outcome.cancelled = true;
            } else if (writePoster(output, result.image,
                                   pictureTexts(settings, result.passes, kWindowProgramName))) {
                outcome.written = true;
            } else {
                outcome.message = output.errorMessage();
            }
            break;
        case poster::PosterStatus::Stopped:
            if (outputFailed) {
                outcome.message = output.errorMessage();
            } else {
                outcome.cancelled = true;
            }
            break;
        case poster::PosterStatus::TooLittleMemory:
        case poster::PosterStatus::OutOfMemory:
            outcome.message = result.message;
            break;
        case poster::PosterStatus::BadField:
            outcome.message = result.inputError->message;
            break;
        case poster::PosterStatus::BadJob:
            outcome.message = "Diese Poster-Einstellungen gehen nicht zusammen";
            break;
    }
    if (outcome.cancelled) {
        outcome.message = "Abgebrochen, es ist kein Bild geschrieben";
    }
    m_outcome = std::move(outcome);
    m_finished.store(true, std::memory_order_release);
}

}  // namespace fraktale
