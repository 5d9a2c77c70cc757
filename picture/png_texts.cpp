// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG read chunk by chunk: nothing is allocated for what a length merely claims.
#include "png_texts.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "message_text.h"
#include "system_error.h"

namespace fraktale {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// A longer length is refused as an invalid chunk before any of its data is read.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;  // the format's own bound
// A key runs from 1 to 79 bytes before its zero byte, so keeping this many plus one is enough to
// find any valid key in a chunk too long to keep whole.
constexpr std::size_t kMaxKeyLength = 79;
// A wanted text chunk holds its key, a few header bytes and at most kMaxPictureText of text
// (packed text does not grow beyond that by more than a little).
constexpr std::size_t kMaxTextChunk = kMaxPictureText + 1024;
// Skipped data and inflated output pass through a block of this size, so memory stays bounded
// however long a chunk claims to be.
constexpr std::size_t kBlock = 1 << 16;

// Lets one reader work on a file descriptor or on bytes already in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Bytes read (0 at the end), or nothing with errno set.
    virtual std::optional<std::size_t> read(char* buffer, std::size_t size) = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}
    // Never fails: it copies what is left and returns 0 once the view is empty.
    std::optional<std::size_t> read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, m_bytes.size());
        std::copy_n(m_bytes.data(), n, buffer);
        m_bytes.remove_prefix(n);
        return n;
    }

private:
    std::string_view m_bytes;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : m_fd(fd) {}
    std::optional<std::size_t> read(char* buffer, std::size_t size) override {
        // A read interrupted by a signal is retried; any other error returns nothing and leaves
        // errno for the caller's message.
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, size);
            if (n >= 0) {
                return static_cast<std::size_t>(n);
            }
            if (errno != EINTR) {
                return std::nullopt;
            }
        }
    }

private:
    int m_fd;
};

// PNG stores lengths and checksums most significant byte first; for example, the bytes 00 00 00 0D
// give 13.
std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

// tEXt and zTXt text is Latin-1, and each byte from 0x80 up becomes two UTF-8 bytes: 0xE4 gives
// 0xC0|3 = C3, then 0x80|0x24 = A4.
std::string latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | byte >> 6);
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

enum class Unpacked { Done, TooLong, Broken };

// Inflates a zlib stream, stopping as soon as the text would exceed the bound.
Unpacked inflateBounded(std::string_view packed, std::string& text) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return Unpacked::Broken;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::array<char, kBlock> block{};
    // Stays Broken unless the loop reaches the end mark or the bound.
    Unpacked result = Unpacked::Broken;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = static_cast<uInt>(block.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = block.size() - stream.avail_out;
        // Checked before appending, so the text never grows past kMaxPictureText; a stream that
        // inflates to exactly the bound is still accepted.
        if (text.size() + produced > kMaxPictureText) {
            result = Unpacked::TooLong;
            break;
        }
        text.append(block.data(), produced);
        if (status == Z_STREAM_END) {
            result = Unpacked::Done;
            break;
        }
        if (status != Z_OK) {
            break;  // a broken stream, or one that ends before its end mark
        }
    }
    // Reached on every path after a successful inflateInit, so zlib's state is always released.
    inflateEnd(&stream);
    return result;
}

class PngTextReader {
public:
    PngTextReader(ByteSource& source, const std::string& name,
                  std::span<const std::string_view> keys)
        : m_source(source), m_name(name), m_keys(keys) {}

    PictureTexts read();

private:
    enum class Got { All, End, Error };
    Got readExactly(char* buffer, std::size_t size);
    bool readChunkBody(std::uint32_t length, std::string_view type, std::string& kept,
                       std::size_t keep);
    bool takeText(std::string_view type, const std::string& data);
    PictureTexts failed(const std::string& what);
    PictureTexts broken(const std::string& what) {
        return failed("Das Bild " + quotedName(m_name) + " ist beschädigt (" + what + ")");
    }

    ByteSource& m_source;
    const std::string& m_name;
    std::span<const std::string_view> m_keys;
    // Only wanted keys land here; a key seen twice is refused in takeText.
    std::map<std::string, std::string> m_texts;
    std::string m_error;
    // The checksum of the current chunk: read() seeds it with the type bytes, readExactly extends
    // it, and readChunkBody compares it with the stored value.
    std::uint32_t m_crc = 0;
};

PngTextReader::Got PngTextReader::readExactly(char* buffer, std::size_t size) {
    while (size > 0) {
        const auto n = m_source.read(buffer, size);
        if (!n) {
            m_error = "Das Bild " + quotedName(m_name) + " kann nicht gelesen werden (" +
                      systemErrorReason(errno) + ")";
            return Got::Error;
        }
        // A source that ends mid-request gives End with m_error still empty, which callers turn
        // into an incomplete-file message.
        if (*n == 0) {
            return Got::End;
        }
        // Every byte read extends the checksum, including the stored checksum itself, which is why
        // readChunkBody saves the value before reading it.
        m_crc = static_cast<std::uint32_t>(
            crc32(m_crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(*n)));
        buffer += *n;
        size -= *n;
    }
    return Got::All;
}

PictureTexts PngTextReader::failed(const std::string& what) {
    // A message already set by a failed read or a checksum mismatch wins over the caller's, so
    // callers pass an empty text after such failures.
    return {std::nullopt, m_error.empty() ? what : m_error};
}

// Reads a chunk's data and checksum; the first keep bytes of the data are kept.
bool PngTextReader::readChunkBody(std::uint32_t length, std::string_view type, std::string& kept,
                                  std::size_t keep) {
    // keep is clamped to the length, so a short chunk is kept whole and the skipping loop below
    // reads nothing.
    kept.resize(std::min<std::size_t>(keep, length));
    if (readExactly(kept.data(), kept.size()) != Got::All) {
        return false;
    }
    std::array<char, kBlock> block{};
    // The rest of the data is read only to extend the checksum and is then dropped.
    for (std::size_t rest = length - kept.size(); rest > 0;) {
        const std::size_t n = std::min(rest, block.size());
        if (readExactly(block.data(), n) != Got::All) {
            return false;
        }
        rest -= n;
    }
    // Saved before the stored checksum is read, since that read changes m_crc.
    const std::uint32_t computed = m_crc;
    unsigned char stored[4];
    if (readExactly(reinterpret_cast<char*>(stored), 4) != Got::All) {
        return false;
    }
    if (bigEndian(stored) != computed) {
        m_error = "Das Bild " + quotedName(m_name) + " ist beschädigt (Prüfsumme des Blocks " +
                  std::string(type) + " falsch)";
        return false;
    }
    return true;
}

// Takes a text chunk under a wanted key; false with the message when it cannot be had.
bool PngTextReader::takeText(std::string_view type, const std::string& data) {
    const auto keyEnd = data.find('\0');
    // A chunk without a valid key is skipped rather than refused.
    if (keyEnd == std::string::npos || keyEnd == 0 || keyEnd > kMaxKeyLength) {
        return true;  // no valid key: no text of ours
    }
    const std::string key = data.substr(0, keyEnd);
    if (std::find(m_keys.begin(), m_keys.end(), key) == m_keys.end()) {
        return true;
    }
    const auto fail = [&](const std::string& what) {
        m_error = "Der Text " + quotedName(key) + " im Bild " + quotedName(m_name) + " " + what;
        return false;
    };
    if (m_texts.contains(key)) {
        return fail("steht mehrfach darin");
    }
    std::string_view rest = std::string_view(data).substr(keyEnd + 1);
    std::string text;
    // These defaults describe tEXt: unpacked Latin-1.
    bool packed = false, latin1 = true;
    if (type == "zTXt") {
        // The byte after the key is the compression method, and only 0 is accepted.
        if (rest.empty() || rest[0] != 0) {
            return fail("ist unbekannt gepackt");
        }
        rest.remove_prefix(1);
        packed = true;
    } else if (type == "iTXt") {
        // Flag, method, language tag, translated key, then the UTF-8 text.
        if (rest.size() < 2 || (rest[0] != 0 && rest[0] != 1) || rest[1] != 0) {
            return fail("ist unbekannt gepackt");
        }
        // A flag of 1 means packed and 0 means plain; the method byte after it must be 0 in both
        // cases.
        packed = rest[0] == 1;
        rest.remove_prefix(2);
        // Skips the language tag and the translated key, each ended by a zero byte; for example,
        // the rest "de\0Opt\0abc" leaves "abc".
        for (int skip = 0; skip < 2; ++skip) {
            const auto end = rest.find('\0');
            if (end == std::string_view::npos) {
                return fail("ist unvollständig");
            }
            rest.remove_prefix(end + 1);
        }
        // iTXt text is already UTF-8 and is kept unchanged.
        latin1 = false;
    }
    if (packed) {
        switch (inflateBounded(rest, text)) {
            case Unpacked::Done:
                break;
            case Unpacked::TooLong:
                return fail("ist zu lang (mehr als 1 MiB)");
            case Unpacked::Broken:
                return fail("lässt sich nicht entpacken");
        }
    } else {
        // Plain text has the same bound as packed text, so both kinds fail with the same message.
        if (rest.size() > kMaxPictureText) {
            return fail("ist zu lang (mehr als 1 MiB)");
        }
        text = rest;
    }
    m_texts[key] = latin1 ? latin1ToUtf8(text) : text;
    return true;
}

PictureTexts PngTextReader::read() {
    char signature[8];
    const Got got = readExactly(signature, 8);
    if (got == Got::Error) {
        return failed({});
    }
    // A file shorter than eight bytes is reported as not a PNG, just as wrong signature bytes are.
    if (got == Got::End || std::string_view(signature, 8) != kSignature) {
        return failed("Das Bild " + quotedName(m_name) +
                      " ist keine PNG-Datei (nur PNG-Bilder tragen die Einstellungen)");
    }
    // The first chunk after the signature must be IHDR with exactly 13 data bytes.
    for (bool first = true;; first = false) {
        unsigned char header[8];
        m_crc = 0;
        const Got gotHeader = readExactly(reinterpret_cast<char*>(header), 8);
        if (gotHeader == Got::Error) {
            return failed({});
        }
        if (gotHeader == Got::End) {
            return failed("Das Bild " + quotedName(m_name) + " ist unvollständig");
        }
        const std::uint32_t length = bigEndian(header);
        const std::string type(reinterpret_cast<const char*>(header + 4), 4);
        // The checksum covers type and data, not the length.
        m_crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(header + 4), 4));
        // Type bytes other than ASCII letters mean the stream is out of step, so reading stops
        // there.
        const bool letters = std::all_of(type.begin(), type.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        if (!letters || length > kMaxChunkLength) {
            return broken("ungültiger Block");
        }
        if (first && (type != "IHDR" || length != 13)) {
            return broken("der Kopf IHDR fehlt");
        }
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        std::string data;
        // Other chunks keep nothing. Text chunks keep room for a key, or all of their data when it
        // is no larger than kMaxTextChunk.
        std::size_t keep = text ? kMaxKeyLength + 1 : 0;
        if (text && length <= kMaxTextChunk) {
            keep = length;  // a text of ours fits: keep it whole
        }
        if (!readChunkBody(length, type, data, keep)) {
            // An empty m_error means the source ended early; otherwise the read or checksum
            // message is kept.
            return m_error.empty() ? failed("Das Bild " + quotedName(m_name) + " ist unvollständig")
                                   : failed({});
        }
        if (text) {
            // Fewer kept bytes than the length marks a chunk larger than kMaxTextChunk.
            if (data.size() < length) {
                // Too long to keep: refused if it is one of ours, skipped otherwise.
                const auto keyEnd = data.find('\0');
                const std::string key = data.substr(0, keyEnd);
                // Without a zero byte among the kept bytes there is no valid key, so the chunk is
                // skipped.
                if (keyEnd != std::string::npos &&
                    std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end()) {
                    return failed("Der Text " + quotedName(key) + " im Bild " + quotedName(m_name) +
                                  " ist zu lang (mehr als 1 MiB)");
                }
            } else if (!takeText(type, data)) {
                return failed({});
            }
        }
        // Only texts found before IEND are returned, and nothing after it is read; a file that
        // ends without IEND is reported as incomplete.
        if (type == "IEND") {
            return {std::move(m_texts), {}};
        }
    }
}

}  // namespace

PictureTexts readPictureTexts(const std::string& path, std::span<const std::string_view> keys) {
    // O_NOCTTY keeps a terminal named here from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {std::nullopt, "Das Bild " + quotedName(path) + " kann nicht gelesen werden (" +
                                  systemErrorReason(errno) + ")"};
    }
    FileSource source(fd);
    // The reader finishes all its reads before the descriptor is closed.
    PictureTexts texts = PngTextReader(source, path, keys).read();
    ::close(fd);
    return texts;
}

// Runs the same reader over bytes in memory; the name appears only in messages.
PictureTexts parsePictureTexts(std::string_view bytes, const std::string& name,
                               std::span<const std::string_view> keys) {
    MemorySource source(bytes);
    return PngTextReader(source, name, keys).read();
}

}  // namespace fraktale
