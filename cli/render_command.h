// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer as a whole: options in, picture and trace out, an exit status back.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace fraktale::cli {

enum ExitStatus : int {
    kSuccess = 0,
    kWriteFailed = 1,  // the picture could not be written
    kBadInput = 2,     // an option, a field text or a --von picture was refused
};

// args without the program name; the trace and the usage go to out, messages to err.
int runRenderCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace fraktale::cli
