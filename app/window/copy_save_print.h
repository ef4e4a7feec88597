#pragma once

#include "app/output/chart_picture.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace app {

/// The window's ways of taking its chart away: the clipboard, a file, paper. Each takes the
/// chart as it would be copied, saved or printed at that moment, and does nothing while there is
/// none.
class CopySavePrint final : public QObject {
    Q_OBJECT

public:
    /// The window's chart as a picture; nothing while there is no chart.
    using Picture = std::function<std::optional<ChartPicture>()>;

    /// Its dialogs and messages stand over `window`, whose screen the clipboard's image is made
    /// for.
    CopySavePrint(QWidget& window, Picture picture);

public slots:
    /// Puts the chart on the clipboard as an image at the screen's pixels and as a table.
    void copy();
    /// Asks where to save the chart, as PNG, SVG, PDF, CSV, WAV or iCalendar, and saves it there.
    void saveAs();
    /// Opens the print preview of the chart.
    void print();

private:
    /// Writes a file whole, as Save As and printing to a file do, and tells the user when it
    /// could not; true when it is written.
    bool save(const QString& fileName, const QByteArray& bytes);
    /// The box that says a file could not be saved, and why.
    void tellNotSaved(const QString& fileName, const QString& reason);

    QWidget& m_window;
    Picture m_picture;
    /// Where Save As opens: the folder of the last chart saved.
    QString m_saveFolder;
};

} // namespace app
