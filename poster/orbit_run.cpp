// SPDX-License-Identifier: GPL-3.0-or-later
// One orbit of a poster: its own generator on an in-memory host that never clears.
#include "orbit_run.h"

#include "engine/choices.h"
#include "engine/generator.h"
#include "orbit_plan.h"

namespace fraktale::poster {

namespace {

// Often enough to end a render within milliseconds of a cancel, rare enough to cost nothing.
constexpr std::uint32_t kPumpInterval = 1 << 16;

// The generator plots through the pass observer; its own canvas has no pixels, so the run
// loop's plot maps every point to nothing.
class OrbitHost final : public RunHost {
public:
    OrbitHost(OrbitPlotter& plotter, const OrbitPump& pump) : m_plotter(plotter), m_pump(pump) {}

    void setGenerator(Generator& generator) { m_generator = &generator; }
    std::uint64_t passes() const { return m_passes; }

    std::string fieldText(Field field) const override { return m_texts[fieldIndex(field)]; }
    void setFieldText(Field field, const std::string& text) override {
        m_texts[fieldIndex(field)] = text;
    }
    NumberFormat numberFormat() const override { return NumberFormat::plain(); }

    PixelCanvas canvas() override { return {}; }
    void setCoordinateSystem(const Viewport& view) override { m_plotter.setView(view); }
    // A poster is a long exposure: a recovery restarts the orbit and keeps what it drew.
    void clearSurface() override {}

    void pump(const RunProgress& progress) override {
        if (!m_pump(progress.passes - m_passes)) {
            m_generator->requestQuit();
        }
        m_passes = progress.passes;
    }
    std::uint32_t pumpInterval() const override { return kPumpInterval; }
    void runEnded(const RunProgress& progress) override {
        m_pump(progress.passes - m_passes);
        m_passes = progress.passes;
    }
    void reportInputError(Field, const std::string&) override {}

private:
    OrbitPlotter& m_plotter;
    const OrbitPump& m_pump;
    Generator* m_generator = nullptr;
    FieldTexts m_texts;
    std::uint64_t m_passes = 0;
};

}  // namespace

std::uint64_t runOrbit(const PosterJob& job, int orbit, OrbitPlotter& plotter,
                       const OrbitPump& pump) {
    OrbitHost host(plotter, pump);
    Generator generator(host, Random::seeded(orbitSeed(job.seed, orbit)));
    host.setGenerator(generator);
    generator.setPassObserver(&plotter);
    // What the user of the window does before pressing Start, as the single-orbit renderer
    // does it: the same calls draw the same random numbers.
    generator.Load();
    makeChoices(generator, job.picture);
    enterFieldTexts(host, job.picture.fieldTexts);
    generator.Run_Start(orbitPasses(job.passes, job.options.orbits, orbit));
    plotter.finish();
    return host.passes();
}

}  // namespace fraktale::poster
