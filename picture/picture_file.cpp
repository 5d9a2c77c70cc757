// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures encoded by QtGui's image writer into an OutputFile; no window system is needed.
#include "picture_file.h"

#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include "message_text.h"

namespace fraktale {

namespace {

constexpr int kJpegQuality = 90;  // sharp single pixels suffer below this

// Hands the encoder's bytes to the output file. It never reports a failure to the encoder,
// which would print its own English line: the output file keeps the first error instead.
class OutputDevice final : public QIODevice {
public:
    explicit OutputDevice(OutputFile& file) : m_file(file) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        m_file.write(data, static_cast<std::size_t>(size));
        return size;
    }

private:
    OutputFile& m_file;
};

}  // namespace

PictureOutput::PictureOutput(std::string name, const ImageFormat& format, int standardOutput)
    : m_file(std::move(name), standardOutput), m_format(format) {}

const std::string& PictureOutput::errorMessage() const {
    return m_error.empty() ? m_file.errorMessage() : m_error;
}

bool PictureOutput::open() {
    return m_file.open();
}

bool PictureOutput::write(const std::uint32_t* pixels, int width, int height,
                          const std::vector<PictureText>& texts) {
    return write(pixels, PixelLayout::Rgb32, width, height, texts);
}

bool PictureOutput::write(const void* pixels, PixelLayout layout, int width, int height,
                          const std::vector<PictureText>& texts) {
    if (!isOpen() && !open()) {
        return false;
    }
    // Borrows the pixels: each layout is exactly one of the image library's formats.
    const bool wide = layout == PixelLayout::Rgba64 || layout == PixelLayout::Rgbx64;
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_RGBA64, QImage::Format_RGBX64};
    QImage image(static_cast<const uchar*>(pixels), width, height,
                 static_cast<qsizetype>(width) * (wide ? 8 : 4), formats[static_cast<int>(layout)]);
    if (m_format.carriesSettings) {
        for (const PictureText& text : texts) {
            image.setText(QString::fromStdString(text.key), QString::fromStdString(text.value));
        }
    }
    OutputDevice device(m_file);
    QImageWriter writer(
        &device, QByteArray(m_format.name.data(), static_cast<qsizetype>(m_format.name.size())));
    if (m_format.name == "jpeg") {
        writer.setQuality(kJpegQuality);
    }
    if (!writer.write(image)) {
        m_file.abandon();
        m_error = "Die Datei " + quotedName(m_file.name()) +
                  " kann nicht geschrieben werden (das Format " + std::string(m_format.name) +
                  " nimmt ein Bild dieser Größe nicht)";
        return false;
    }
    return m_file.commit();  // the output file names the reason of a failure
}

}  // namespace fraktale
