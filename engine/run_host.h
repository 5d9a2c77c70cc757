// SPDX-License-Identifier: GPL-3.0-or-later
// The host of a run: whoever owns the fields, the drawing surface and the event pump.
#pragma once

#include <cstdint>
#include <string>

#include "fields.h"
#include "number_text.h"
#include "pixel_canvas.h"
#include "viewport.h"

namespace fraktale {

// What the host shows while a run goes on: the pass counter of this run and, from its 1000th
// pass on, the plotted coordinates of the latest thousandth pass.
struct RunProgress {
    std::uint64_t passes = 0;
    bool haveCoordinates = false;
    double xKoord = 0;  // x + x_offset
    double yKoord = 0;  // y + y_offset
};

// The window, the renderer and the tests implement this. The run loop calls it rarely (the
// canvas is written directly), so the pass itself never pays for an indirect call.
class RunHost {
public:
    virtual ~RunHost() = default;

    virtual std::string fieldText(Field field) const = 0;
    virtual void setFieldText(Field field, const std::string& text) = 0;
    virtual NumberFormat numberFormat() const = 0;

    // The picture's pixels; asked again after every pump, since a command may have changed it.
    virtual PixelCanvas canvas() = 0;
    virtual void setCoordinateSystem(const Viewport& view) = 0;
    virtual void clearSurface() = 0;

    // Processes pending events (commands act here, between two passes) and shows the progress.
    // Called before the first pass and then every pumpInterval() passes.
    virtual void pump(const RunProgress& progress) = 0;
    virtual std::uint32_t pumpInterval() const { return 1; }
    // The run ended by itself or by Halt: show the final counter and coordinates.
    virtual void runEnded(const RunProgress& progress) = 0;

    // Start found a field it cannot read; nothing has been changed.
    virtual void reportInputError(Field field, const std::string& message) = 0;

    // The state was reset: bring menus and switches in line with it.
    virtual void stateReset() {}
};

// One pass as the trace sees it.
struct PassRecord {
    std::uint64_t pass = 0;
    double px = 0, py = 0;  // plotted position, offsets added
    std::uint32_t argb = 0;
    bool reset = false;  // the recovery block ran in this pass
};

class PassObserver {
public:
    virtual ~PassObserver() = default;
    virtual void passDone(const PassRecord& record) = 0;
    // Whether passDone looks at the generator or changes it. One that only takes the record
    // (a poster's plotter) spares the run loop handing its whole state over in every pass.
    virtual bool watchesGenerator() const { return true; }
};

}  // namespace fraktale
