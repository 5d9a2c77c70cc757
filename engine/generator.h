// SPDX-License-Identifier: GPL-3.0-or-later
// The dice-fractal generator: its state, its routines and the run loop that drives a host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "defaults.h"
#include "dice_colour_table.h"
#include "generator_state.h"
#include "random.h"
#include "run_host.h"

namespace fraktale {

struct StartReading;

inline constexpr std::uint64_t kWindowPassLimit = kPassLimit;
// Start pressed during a run nests a new run inside it; each level holds a run loop and its event
// processing on the stack. A Start at this depth is ignored, so an auto-clicker cannot overflow
// the stack; the runs already going on carry on.
inline constexpr int kMaxRunDepth = 64;

// The routines keep the names the team uses and work on the inherited state, so each reads
// like its formula. A routine that can overflow returns false when a store failed; the rest of
// it has then not happened and the run loop's recovery block takes over.
class Generator : public GeneratorState {
public:
    Generator(RunHost& host, Random random);

    // The window's load work: reseed, fill the dice table, Init_State.
    void Load();
    void Init_State();

    // Start: reads the fields (or reports the first unreadable one and changes nothing), sets
    // the coordinate system and runs passes until Halt, the pass limit or a quit request.
    // Does nothing when kMaxRunDepth runs are going on already.
    void Run_Start(std::uint64_t passLimit = kWindowPassLimit);

    bool Matrix_Step();
    bool Formula_Step();
    void Colour_Step();
    void Ring_Colour();
    void Fill_Sym_Tables();
    void Rotate_Indices();
    void Error_Reset();
    void Roll_Dice();  // roll, dice sum, fixed dice and sign alternation

    // Values shared by Init_State and the window's buttons.
    void resetCoefficients();
    void clearCoefficients();
    void resetStartPoint();
    void resetRotation();  // (i1, i2, i3) = (1, 2, 3)
    void setCoordinateSystem(const Viewport& view);

    // Ends every run at once, also nested ones; the program is going away.
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    int runDepth() const { return m_runDepth; }

    Viewport viewport() const { return m_viewport; }
    Random& random() { return m_random; }
    void setPassObserver(PassObserver* observer) {
        m_observer = observer;
        m_observerWatches = observer != nullptr && observer->watchesGenerator();
    }
    // Called once Start has accepted the fields (corrections written back), before the first
    // pass; a Start that reports an unreadable field does not call it.
    void setRunStartHandler(std::function<void()> handler) { m_onRunStart = std::move(handler); }
    // The texts the latest accepted Start read, before it wrote its corrections back: what
    // another Start must read to get the same values (see convertFieldTexts).
    const FieldTexts& textsOfLastStart() const { return m_startTexts; }

private:
    bool readFields();  // reads (see readStartFields), then stores; false when a field is refused
    void applyStartReading(const StartReading& reading);
    void runPasses(std::uint64_t passLimit);
    // The passes between two pumps, one instance per matrix form and formula (run_loop.cpp).
    struct RunContext;
    template <int Form, int Formula>
    bool runStretch(RunContext& run, std::uint64_t end);
    friend struct StretchTable;
    // The table of dice colours for this mode and the dice table as they stand; kept while
    // neither changes, since the window runs a stretch of passes between two pumps of 512.
    const DiceColourTable& diceColours(int mode);

    RunHost& m_host;
    Random m_random;
    Viewport m_viewport;
    PassObserver* m_observer = nullptr;
    bool m_observerWatches = false;  // asked once, when the observer is set
    std::function<void()> m_onRunStart;
    FieldTexts m_startTexts;
    bool m_quitRequested = false;
    int m_runDepth = 0;
    std::int16_t m_symTablesFilledFor = 0;  // the tables hold the fill for this symmetry
    std::optional<DiceColourTable> m_diceColours;
};

}  // namespace fraktale
