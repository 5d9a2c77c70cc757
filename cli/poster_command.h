// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's poster mode: the checks of its options, the render on all cores, the picture.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "picture/image_format.h"
#include "picture/options.h"
#include "poster/poster_job.h"

namespace fraktale::cli {

// Why the options cannot make a picture together, in German, or nothing. format is the output's
// (none without -o).
std::optional<std::string> posterOptionsRefusal(const CommandLine& line, const ImageFormat* format);

// Prints "fraktale-render: <message>" and gives back the status.
using Complaint = std::function<int(const std::string& message, int status)>;

// Renders the command line's poster, writes the picture and the trace, shows progress on a
// terminal. The line must have passed posterOptionsRefusal, its settings must hold the seed and
// ask for poster mode. Returns the exit status.
int runPosterCommand(const CommandLine& line, const ImageFormat* format, std::FILE* out,
                     std::FILE* err, const Complaint& complain);

}  // namespace fraktale::cli
