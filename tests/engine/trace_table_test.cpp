// SPDX-License-Identifier: GPL-3.0-or-later
// The reference trace table: seeded runs of every formula with every matrix form, a recovery
// case and a far-away case, each reduced to one fingerprint. The value tests say what each step
// must do; this table notices when anything at all changes what a run draws.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "param_names.h"
#include "trace_hash.h"
#include "trace_runs.h"

namespace fraktale {
namespace {

using testing_support::addFinalState;
using testing_support::HashingObserver;
using testing_support::hexHash;
using testing_support::tableSettings;
using testing_support::TraceRun;
using testing_support::TraceSettings;

// Every recorded fingerprint below belongs to runs of exactly this many passes, so changing it
// invalidates the whole table.
constexpr std::uint64_t kPasses = 3000;

// The reset and painted counts are not compared. They are printed beside a mismatch to help find
// where a run went differently.
struct TraceResult {
    std::uint64_t hash;
    std::uint64_t resets;
    std::size_t painted;
};

// The hash takes every pass record first and then the final state and pixels. Swapping that order
// would change every fingerprint.
TraceResult trace(const TraceSettings& s) {
    TraceRun run(s);
    HashingObserver observer;
    run.run(kPasses, observer);
    // A run that stopped early or ran long would also change the hash; this check reports it
    // directly.
    EXPECT_EQ(observer.passes, kPasses);
    addFinalState(observer.hash, run.gen, run.host);
    return {observer.hash.value(), observer.resets, run.host.paintedPixels()};
}

struct TraceCase {
    std::string name;
    TraceSettings settings;
    std::uint64_t expected;
};

class TraceTable : public ::testing::TestWithParam<TraceCase> {};

// Both sides are compared as hex strings, so a failure prints the new fingerprint ready to read
// and compare.
TEST_P(TraceTable, MatchesTheRecordedRun) {
    const TraceCase& c = GetParam();
    const TraceResult result = trace(c.settings);
    EXPECT_EQ(hexHash(result.hash), hexHash(c.expected))
        << "resets " << result.resets << ", painted " << result.painted;
}

// Fingerprints recorded after the first passes of these runs were checked by hand (in
// first_passes_test.cpp). Row f, column m: formula f with matrix form m, switches off/on.
constexpr std::uint64_t kOff[11][6] = {
    {0x25979FCDD5D88A0BULL, 0xB21B3C62CCFA0B55ULL, 0xE3DFE810944A1D30ULL, 0x1E21224480A11355ULL,
     0x44AA538299752E6AULL, 0xD389A4D124BD38E8ULL},  // formula 1
    {0x422C629CE49F5785ULL, 0x75DA3F159482FDD4ULL, 0xE3D27A558E52BCA3ULL, 0xC11D68F7C22845A8ULL,
     0x6893C754A45DF461ULL, 0xDABDB356CCC6F980ULL},  // formula 2
    {0x94B6EC2C17A9990EULL, 0xCC48ABEFEDB92182ULL, 0xBB6376200ED37098ULL, 0xE72A2A6D9AC965BCULL,
     0xB489A62190729C04ULL, 0xCD90D7AB69FB10F8ULL},  // formula 3
    {0xA99D49F9DA2669FFULL, 0x29950F5ADCC0F28CULL, 0x394DC794FD89426FULL, 0x41CEE5F90D4862F5ULL,
     0x97BFB6C4D32812BBULL, 0x192991FF3475751DULL},  // formula 4
    {0x657325D1B366066EULL, 0x51F3F9DC70FEA73AULL, 0xF63A0B83DBC66475ULL, 0xDF17D9E0F1223501ULL,
     0x3DB892FA8B30A089ULL, 0x70555D2613D2FA57ULL},  // formula 5
    {0x99CAD639027684C9ULL, 0x2413345B5D247CB8ULL, 0xDD336BFF535D0E0EULL, 0x64FEE980DD3DA659ULL,
     0xEEB33D544BF741B2ULL, 0x07ACA978FADA5D62ULL},  // formula 6
    {0xA3C964EB05734210ULL, 0x3F3D0DB51052E602ULL, 0x5E2133A1CCBE732AULL, 0xDF8B4C82780A3532ULL,
     0x313DC8AA2BE5D93FULL, 0x1FBF991D54317A7EULL},  // formula 7
    {0xC0781FF984B23B9FULL, 0x7D8B4993CBB0AE95ULL, 0xDC40D3EDA67D3552ULL, 0xCC9C1559871A7389ULL,
     0x7173962BB176E830ULL, 0xEBCDECDC29120485ULL},  // formula 8
    {0xC5FC4B51A3EBC7AEULL, 0xED375B8D5FFFCCE6ULL, 0x3E98470A4412135CULL, 0xA22E9F0576031E86ULL,
     0x62773403362F27E0ULL, 0x1DB9A0AC6FDB36CDULL},  // formula 9
    {0x8CE98A11E4FE961EULL, 0x8A72B728046CA68FULL, 0x8C7624C1E9A9D063ULL, 0x4672C17B9E274BFEULL,
     0xAE4A298D6F15B92DULL, 0x08D0CE302A32CF61ULL},  // formula 10
    {0x22EEA7FE54793B2EULL, 0xDBA91251260265D3ULL, 0x6D753885A016A5F7ULL, 0x3B17AA5B6F6A932CULL,
     0xE27C85C2023ED538ULL, 0x3B4510F502E30F89ULL},  // formula 11
};
// Same layout as kOff, rows for formulas 1 to 11 and columns for forms 1 to 6, for runs with
// Farbe, Eigen, Wechsel and Zykl on.
constexpr std::uint64_t kOn[11][6] = {
    {0xF29BA243107B2468ULL, 0x9FBFF54870B03497ULL, 0x7302FAF8BD730F7DULL, 0xF39F38C449B07334ULL,
     0x540D99F2D7F9B5E2ULL, 0x3559183F47E40ABEULL},  // formula 1
    {0x6B0F4307C7DD83B6ULL, 0x00F09391F29F7306ULL, 0xDF8EF33FBE390D31ULL, 0x4FF3BEE44F324E6FULL,
     0x1A38C98F24706CB2ULL, 0x03E3A079DF0AF9CCULL},  // formula 2
    {0x1D1937521AF69E69ULL, 0x2C4121337F8ADF7FULL, 0x46EDDEA0E3E683C6ULL, 0x975CD2F80BED3F47ULL,
     0x696325D751665BF6ULL, 0xF6F78752B7E0DF0FULL},  // formula 3
    {0x3F2D7A91B31AF233ULL, 0xC5DA8EE74DF18671ULL, 0x377B59F5455FA3ABULL, 0x81C97BB30CCDFB58ULL,
     0xEF27BB5C5C2DA268ULL, 0xCFA2483CF92A12DFULL},  // formula 4
    {0xD5405D4334CF341AULL, 0x1BADF723F1AA080BULL, 0x431EF3716FEFE44DULL, 0xB9F2B5887A8A0E0FULL,
     0xA07806B56E836223ULL, 0x2714382350B76158ULL},  // formula 5
    {0x16FA4383FA7FC574ULL, 0x21F65EE88A64BFF1ULL, 0xB947693807BA47DBULL, 0xBAFCBE437A299A3CULL,
     0x426689A4925D4613ULL, 0x71B5DB7C65F429A0ULL},  // formula 6
    {0xE007AB1DFC729088ULL, 0x02A7848A4E707A07ULL, 0xE3627349A9F6EC1BULL, 0x898EEBC77CB08E19ULL,
     0x10CDCFF03A89AD97ULL, 0x2183137671A529D3ULL},  // formula 7
    {0x249225122FC1305DULL, 0xF8F359B655553A29ULL, 0xA66F16C49E4A0410ULL, 0x401B3E49286AA06CULL,
     0xA4DA6BC73C7390F3ULL, 0x18759C8005BE4BB7ULL},  // formula 8
    {0xE17CD1A8051B8A03ULL, 0xC99834F2CD2E3C97ULL, 0xBB6903F7D4F6D421ULL, 0xDA452A04934C69D4ULL,
     0x4A31F81323CC1DB8ULL, 0x1DD972485AFCBD83ULL},  // formula 9
    {0xC31E8336C0450115ULL, 0x97D9DD82BAB3379BULL, 0xDA0631BD0D80545FULL, 0x1BEA8FD6F1C9FD9EULL,
     0x6CCD0BAD92180F3DULL, 0xBBE03AE3E72807BEULL},  // formula 10
    {0x010E323E8C5FFA15ULL, 0x36D05E8D84729C59ULL, 0x3D14448951EDB18FULL, 0xAC94A19C0393EAD8ULL,
     0x7123843043CCCD43ULL, 0xF562DF87190619FBULL},  // formula 11
};

// This builds 11 formulas times 6 forms times two switch settings, 132 cases, then adds two single
// cases. tableSettings gives each a distinct seed, for example formula 7, form 2 with switches on
// gets 721.
std::vector<TraceCase> traceCases() {
    std::vector<TraceCase> cases;
    for (int f = 1; f <= 11; ++f) {
        for (int m = 1; m <= 6; ++m) {
            for (const bool on : {false, true}) {
                char name[32];
                // The formula number is zero-padded, as in "F07_M2_On"; the longest name fits
                // easily in 32 bytes.
                std::snprintf(name, sizeof name, "F%02d_M%d_%s", f, m, on ? "On" : "Off");
                // Formulas and forms count from 1 but the arrays from 0, so the row is f - 1 and
                // the column m - 1.
                cases.push_back({name, tableSettings(f, m, on), (on ? kOn : kOff)[f - 1][m - 1]});
            }
        }
    }
    // This case drives the run through repeated overflow recoveries.
    cases.push_back(
        {"Recovery_M33Huge", testing_support::recoverySettings(), 0x0647AFDD6844F8A8ULL});
    // This case uses offsets and scales in the millions, which the settings' comment says re-seeds
    // the point twice every pass.
    cases.push_back(
        {"LargeOffsets", testing_support::largeOffsetSettings(), 0xD8D199D5F8FB49C2ULL});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Runs, TraceTable, ::testing::ValuesIn(traceCases()),
                         testing_support::ByName());

}  // namespace
}  // namespace fraktale
