// SPDX-License-Identifier: GPL-3.0-or-later
// Clean restart: ends the runs going on, then clears the picture and starts one run.
#pragma once

#include <QObject>
#include <QTimer>

namespace fraktale {

class Commands;
class Generator;

// What a zoom or a step through the history does after setting the fields. The runs going on
// end as Halt ends them; the new run starts only once all of them have returned, so these
// actions never nest runs (only the Start button does). It clears as "Putzen" does and starts as
// Start does, with the same run length.
class CleanRestart : public QObject {
public:
    CleanRestart(Generator& generator, Commands& commands);

    // Several requests before the start make one start.
    void request();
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
    bool m_ownStart = false;
};

}  // namespace fraktale
