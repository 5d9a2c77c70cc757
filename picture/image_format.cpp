// SPDX-License-Identifier: GPL-3.0-or-later
// The picture formats the renderer writes, chosen by the suffix of the output name.
#include "image_format.h"

#include <QByteArray>
#include <QImageWriter>
#include <QList>

#include <algorithm>

#include "message_text.h"

namespace fraktale {

namespace {

// The suffix of the last component with its dot, in lower case; none for ".bild" or "a.".
std::string suffixOf(const std::string& name) {
    // Only the part after the last slash counts, so "a.b/bild" has no suffix.
    const auto slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    const auto dot = last.rfind('.');
    // A leading dot (".bild") or a final dot ("a.") gives no suffix, and formatForName then picks
    // PNG.
    if (dot == std::string::npos || dot == 0 || dot + 1 == last.size()) {
        return {};
    }
    std::string suffix = last.substr(dot);
    // Only ASCII letters are lowered, so ".PNG" matches ".png"; other bytes stay as they are.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return suffix;
}

bool libraryWrites(std::string_view format) {
    // The image library is asked at each call, so what can be written depends on the plugins
    // installed.
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    return formats.contains(QByteArray(format.data(), static_cast<qsizetype>(format.size())));
}

}  // namespace

std::string suffixList() {
    std::string list;
    for (const ImageFormat& format : kImageFormats) {
        for (std::string_view suffix : format.suffixes) {
            // The empty second slot of a format with one suffix is skipped; substr(1) drops the
            // dot, giving "png, jpg, jpeg, webp, tif, tiff, bmp".
            if (!suffix.empty()) {
                list += (list.empty() ? "" : ", ") + std::string(suffix.substr(1));
            }
        }
    }
    return list;
}

FormatChoice formatForName(const std::string& name) {
    const std::string suffix = suffixOf(name);
    // Without a suffix PNG is chosen without asking the library.
    if (suffix.empty()) {
        return {&kPngFormat, {}};
    }
    for (const ImageFormat& format : kImageFormats) {
        // The suffix here is never empty, so the empty padding slot cannot match.
        if (std::find(format.suffixes.begin(), format.suffixes.end(), suffix) ==
            format.suffixes.end()) {
            continue;
        }
        if (!libraryWrites(format.name)) {
            // The plugin hint is added only for formats marked needsPlugins.
            std::string hint =
                format.needsPlugins ? " (es fehlt das Debian-Paket qt6-image-formats-plugins)" : "";
            return {nullptr, "Bilder mit der Endung " + quotedValue(suffix) +
                                 " kann fraktale-render hier nicht schreiben" + hint};
        }
        return {&format, {}};
    }
    // A suffix that no entry lists gets the full list of possible suffixes.
    return {nullptr, "Unbekannte Endung " + quotedValue(suffix) + " für -o: möglich sind " +
                         suffixList() + " (ohne Endung PNG)"};
}

}  // namespace fraktale
