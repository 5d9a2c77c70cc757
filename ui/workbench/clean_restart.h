// SPDX-License-Identifier: GPL-3.0-or-later
// Clean restart: ends the runs going on, then clears the picture and starts one run (or none).
#pragma once

#include <QObject>
#include <QTimer>

namespace fraktale {

class Commands;
class Generator;

// What a zoom, a step through the history or an example does after setting the fields. The runs
// going on end as Halt ends them; the new run starts only once all of them have returned, so
// these actions never nest runs (only the Start button does). It clears as "Putzen" does and
// starts as Start does, with the same run length. Opening settings clears the same way and
// starts nothing.
class CleanRestart : public QObject {
public:
    CleanRestart(Generator& generator, Commands& commands);

    // Several requests before the start make one start; the latest request says whether it
    // starts at all.
    void request();
    void requestClearing();
    // A Start by the user makes a pending start needless.
    void cancel() { m_wait.stop(); }
    bool pending() const { return m_wait.isActive(); }
    // True once, from inside the run that this restart has just started: tells its runs from
    // the user's.
    bool takeOwnStart();

private:
    void startWhenNoRunIsLeft();

    Generator& m_generator;
    Commands& m_commands;
    QTimer m_wait;
    bool m_startAfterClearing = true;
    bool m_ownStart = false;
};

}  // namespace fraktale
