// SPDX-License-Identifier: GPL-3.0-or-later
// "Poster rendern": a poster of the window's picture, rendered beside the window and saved.
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "picture/render_settings.h"
#include "poster_request.h"
#include "poster_worker.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace fraktale {

// Not modal: the window goes on working while a poster renders. The render runs on threads of
// its own; a timer on the window's thread shows how far it is. Cancelling or closing the dialog
// ends the render without a file.
class PosterDialog : public QDialog {
public:
    // The file name to save the poster under; empty when the user cancelled.
    using AskFileName = std::function<QString(QWidget* parent)>;
    using SeedSource = std::function<std::uint64_t()>;

    // picture: the settings of the window's picture, as "Bild speichern" writes them.
    PosterDialog(const RenderSettings& picture, AskFileName askFileName, QWidget* parent);
    ~PosterDialog() override;

    // What the memory estimate is held against; the system's figures unless replaced.
    void setMemoryLimit(PosterWorker::MemoryLimitSource memoryLimit);
    // Where a poster's seed comes from; the clock unless replaced.
    void setSeedSource(SeedSource seeds) { m_seeds = std::move(seeds); }

    // The request the controls show; none while the passes are no number.
    std::optional<PosterRequest> request() const;
    bool isRendering() const { return m_worker != nullptr; }

    void render();
    void cancel();

protected:
    void done(int result) override;

private:
    void buildControls();
    void sizeChosen(int index);
    void sizeEdited();
    void showEstimate();
    void poll();
    void finish();
    void setRendering(bool rendering);
    void say(const QString& message);

    RenderSettings m_picture;
    AskFileName m_askFileName;
    SeedSource m_seeds;
    PosterWorker::MemoryLimitSource m_memoryLimit;
    std::unique_ptr<PosterWorker> m_worker;
    QString m_fileName;
    QTimer m_poll;

    QComboBox* m_size = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QLineEdit* m_passes = nullptr;
    QSpinBox* m_orbits = nullptr;
    QComboBox* m_supersampling = nullptr;
    QCheckBox* m_density = nullptr;
    QCheckBox* m_transparent = nullptr;
    QLabel* m_memory = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_render = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace fraktale
