#pragma once

#include "chart/chart_model.h"
#include "chart/readout_cursor.h"
#include "toolkit/painter_surface.h"

#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace toolkit {

/// The chart area: a widget that keeps the chart in an image of its own and shows that image when
/// painted, so a drawing survives every repaint (another window passing over it, say) until the
/// next one. The image carries the widget's device pixel ratio: a one-pixel line stays one crisp
/// logical pixel at any screen scale.
///
/// The chart is read row by row, by the pointer or, with the keyboard focus here, by the arrow,
/// page, Home and End keys, N and Shift+N and T, each a move of the readout's cursor
/// (chart::ReadoutCursor, which the sound follows too); for a screen reader the area is a list
/// with one item a pixel row.
/// Its context menu (right button, the Menu key, Shift+F10) and the shortcuts Ctrl+C, Ctrl+S and
/// Ctrl+P ask the window to copy, save or print; the area itself does none of it. The window adds
/// commands of its own to the menu.
class ChartArea final : public QWidget {
    Q_OBJECT

public:
    /// The one-pixel frame around the drawing.
    static constexpr int Border = 1;
    /// The focus frame and the readout row's marker: a colour apart from the white background,
    /// the red, green and blue curves, the black centre line and the grey frame.
    static constexpr QRgb FocusColour = 0xB000B0;

    /// The status text for row y of the drawing, or nothing while there is no chart to read.
    using Readout = std::function<std::optional<QString>(double y)>;
    /// What happens on a row, said after its readout in the row's accessible name; or nothing.
    using RowNote = std::function<QString(int row)>;

private:
    // Holds the painter ahead of the surface that draws with it: a base class is built before the
    // next one, and this one begins painting on the area's image for the surface.
    class ImagePainter {
    protected:
        explicit ImagePainter(ChartArea& area);
        ChartArea& m_drawnArea;
        QPainter m_imagePainter;
    };

public:
    /// One drawing on the area's image, from its construction to its destruction: the chart
    /// draws through it, and the area shows the result when it ends. A whole chart is about a
    /// thousand segments, so it holds one painter and one pen for all of them.
    class Drawing final : private ImagePainter, public PainterSurface {
    public:
        explicit Drawing(ChartArea& area);
        ~Drawing() override;
        Q_DISABLE_COPY_MOVE(Drawing)
    };

    explicit ChartArea(QWidget* parent = nullptr);

    /// The drawing's size inside the frame, in logical pixels; one pixel row a readout row.
    QSize insideSize() const;
    int rowCount() const { return insideSize().height(); }

    /// The chart that stands on the area, as its model tells it: with none drawn the keys do
    /// nothing, no row is marked and a screen reader finds no rows. Set with each Calculate; the
    /// ticks stand on its labels' rows and Page Up and Page Down go from tick to tick.
    void setChart(std::shared_ptr<const chart::ChartModel> chart);
    bool chartDrawn() const { return m_cursor.drawn(); }
    /// What a row reads; the keys and a screen reader ask it, the pointer's signal carries y.
    void setReadout(Readout readout);
    std::optional<QString> readout(int row) const;
    /// Where the readout stands on the chart and where each key's move takes it. What moves it
    /// from outside (the sound) shows the row it reaches with showReadout.
    const chart::ReadoutCursor& cursor() const { return m_cursor; }
    chart::ReadoutCursor& cursor() { return m_cursor; }
    /// The row the keys go on from: the last one read by a key, the pointer or the sound.
    int readoutRow() const { return m_cursor.row(); }
    void setRowNote(RowNote note) { m_rowNote = std::move(note); }
    /// A row's accessible name: its readout, and what happens there.
    QString rowName(int row) const;
    /// Reads the cursor's row as a key does, once the cursor has moved; with `announce`, a screen
    /// reader speaks it.
    void showReadout(bool announce = true);

    /// The rows whose dates the labels beside the chart name, each marked by a tick at the left
    /// edge; none while there is no chart.
    std::vector<int> labelRows() const;
    /// The ticks' colour: the window's text colour, or the nearest to it that stands out from the
    /// chart's white.
    QColor tickColour() const;

    /// The drawing as it stands, in device pixels.
    const QImage& image() const { return m_image; }

    /// Copy, Save As and Print need a chart.
    void setChartActionsEnabled(bool enabled);
    /// A group of the window's own commands, at the end of the context menu after a separator;
    /// their shortcuts, if any, work while the chart has the focus.
    void addMenuActions(const QList<QAction*>& actions);

    /// Today's day (a midnight), or nothing: its row is marked over the drawing and reached by
    /// T while the chart reaches it.
    void setToday(std::optional<chart::DateValue> day);
    /// The row that stands for today; nothing while the chart does not reach today.
    std::optional<int> todayRow() const { return m_cursor.todayRow(); }

signals:
    /// The readout moved to row y of the drawing, a whole row within it: by the pointer (the row
    /// under it, the nearest row while a button is held outside) or by a key (only while there
    /// is a chart).
    void readoutMoved(double y);
    void copyRequested();
    void saveRequested();
    void printRequested();
    /// The context menu is about to open: the time to bring its own actions up to date.
    void menuOpening();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    /// The drawing's row under a pointer at y in the widget.
    double pointerRow(double y) const;
    QAction* addMenuAction(const QString& text, QKeySequence::StandardKey keys,
                           void (ChartArea::*request)());
    /// At a place on the screen, or where the keyboard has been reading.
    void openMenu(std::optional<QPoint> globalPlace);

    QImage m_image;
    Readout m_readout;
    RowNote m_rowNote;
    chart::ReadoutCursor m_cursor;
    QAction* m_copy = nullptr;
    QAction* m_save = nullptr;
    QAction* m_print = nullptr;
    QList<QList<QAction*>> m_windowActions; ///< the window's groups, in the order given
    QMenu* m_menu = nullptr; ///< made when first opened: nothing of it is needed at start
};

} // namespace toolkit
