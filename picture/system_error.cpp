// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, in the renderer's own German words.
#include "system_error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace fraktale {

namespace {

struct Reason {
    int errorNumber;
    std::string_view text;
};

// The table is searched front to back and the first match wins; EACCES and EPERM share one text.
// An errno value missing here falls through to the symbolic name.
constexpr std::array kReasons{
    Reason{.errorNumber = ENOSPC, .text = "kein Platz mehr auf dem Datenträger"},
    Reason{.errorNumber = EDQUOT, .text = "das Speicherkontingent (Quota) ist erschöpft"},
    Reason{.errorNumber = EACCES, .text = "keine Berechtigung"},
    Reason{.errorNumber = EPERM, .text = "keine Berechtigung"},
    Reason{.errorNumber = EROFS, .text = "das Dateisystem ist schreibgeschützt"},
    Reason{.errorNumber = ENAMETOOLONG, .text = "der Name ist zu lang"},
    Reason{.errorNumber = ENOENT, .text = "das Verzeichnis oder die Datei gibt es nicht"},
    Reason{.errorNumber = ENOTDIR, .text = "ein Teil des Pfades ist kein Verzeichnis"},
    Reason{.errorNumber = EPIPE, .text = "der Leser am anderen Ende hat die Pipe geschlossen"},
    Reason{.errorNumber = EISDIR, .text = "ein Verzeichnis dieses Namens besteht"},
    Reason{.errorNumber = ELOOP, .text = "zu viele symbolische Verknüpfungen"},
    Reason{.errorNumber = EIO, .text = "Ein-/Ausgabefehler des Geräts"},
    Reason{.errorNumber = EFBIG, .text = "die Datei wird zu groß"},
    Reason{.errorNumber = ETXTBSY, .text = "die Datei wird gerade ausgeführt"},
    Reason{.errorNumber = ENXIO, .text = "kein Leser an der Pipe oder kein Gerät"},
};

}  // namespace

// Returns a copy of the table's text when there is one. Otherwise it returns "Systemfehler "
// followed by the C library's name, so EBADF gives "Systemfehler EBADF". A value without a name is
// shown in decimal digits instead.
std::string systemErrorReason(int errorNumber) {
    for (const Reason& reason : kReasons) {
        if (reason.errorNumber == errorNumber) {
            return std::string(reason.text);
        }
    }
    // strerrorname_np is a GNU extension that returns null for a value it does not know, hence the
    // fallback to the number below.
    const char* name = strerrorname_np(errorNumber);
    // Appended rather than "literal" + string: GCC 12 warns falsely about the latter (-Wrestrict).
    std::string reason = "Systemfehler ";
    reason += name ? std::string(name) : std::to_string(errorNumber);
    return reason;
}

}  // namespace fraktale
