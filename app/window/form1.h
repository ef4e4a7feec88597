#pragma once

#include "app/layout/window_layout.h"
#include "app/output/chart_picture.h"
#include "chart/chart_drawing.h"
#include "chart/chart_model.h"
#include "chart/chart_state.h"
#include "chart/pointer_readout.h"
#include "toolkit/date_order.h"
#include "toolkit/locale_date_text.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class ChartArea;
}

class QLabel;
class QPushButton;
class QTimer;

namespace app {

class Announcer;
class ChartListening;
class DateBox;
class DateLabel;
class KeptPeople;
class PersonChooser;
class RememberedDates;

/// The one window: three date boxes, Calculate, the chart area with its twelve date labels, the
/// legend and the status line. It owns the chart state and wires the two chart actions: Calculate
/// (the button, or Enter anywhere in the window) and the pointer over the chart.
///
/// It reads and writes no settings unless it is given somewhere to remember dates in.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    /// Where today comes from: the local clock, unless a test sets another.
    using Clock = std::function<QDateTime()>;

    explicit Form1(const QLocale& locale, QWidget* parent = nullptr);
    ~Form1() override;
    Q_DISABLE_COPY_MOVE(Form1)

    /// The chart's drawing size inside its frame, in logical pixels.
    static QSize chartInsideSize();
    /// From now on the dates of every chart drawn are kept in `memory` as it is drawn; the chart
    /// it already holds, if any and if its dates read, fills the boxes and is drawn.
    void rememberDatesIn(std::unique_ptr<RememberedDates> memory);
    /// From now on the people in `people` can be kept, chosen in the birth box and forgotten, and
    /// the chart and its pictures name the person they are drawn for.
    void keepPeopleIn(std::unique_ptr<KeptPeople> people);
    void setClock(Clock clock);

    const chart::ChartState& chartState() const { return m_chart->state(); }
    /// Every fact of the chart on the area, which the area, the keys, the sound and the pictures
    /// read; a model of no chart while there is none.
    const chart::ChartModel& chart() const { return *m_chart; }
    /// The dates of the chart on the area; nothing while there is none.
    std::optional<ChartDates> drawnDates() const;
    /// The chart as it would be copied, saved or printed; nothing while there is no chart.
    std::optional<ChartPicture> picture() const;

    /// Fills the boxes with the dates given (an empty text leaves its box as it is) and, when all
    /// three are given, draws their chart.
    void showDates(const QString& birth, const QString& start, const QString& end);
    /// The status line's words in the window's language.
    const chart::StatusWords& statusWords() const { return m_statusWords; }

public slots:
    /// Puts the chart on the clipboard as an image at the screen's pixels and as a table.
    void copyChart();
    /// Asks where to save the chart, as PNG, SVG, PDF or CSV, and saves it there.
    void saveChartAs();
    /// Opens the print preview of the chart.
    void printChart();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    /// Takes the remembered dates off the disk and puts the window back as it opened: the boxes
    /// with their hints, and no chart.
    void forgetDates();

private slots:
    void Calculate_Click();
    void Graph_MouseMove(double y);
    void showReason();
    void refreshToday();

private:
    void setUpWindow(const QRect& client);
    void addChart(const WindowLayout::Place& place);
    QLabel* addLabel(const WindowLayout::Place& place, const QString& text);
    DateBox* addDateBox(const WindowLayout::Place& captionPlace, const QString& caption,
                        const WindowLayout::Place& place);
    void addDateLabels(const std::array<WindowLayout::Place, chart::DateLabelCount>& places);
    void addLegend(const std::array<WindowLayout::Place, 3>& places);
    void addCalculate(const WindowLayout::Place& place);
    void addStatusLine(const WindowLayout::Place& place);
    /// Tab order, the focus style, the reasons that follow the focus, and the first focus.
    void setUpFocus(const std::vector<QString>& tabOrder);
    void fitFont();
    std::optional<QString> readout(double y) const;
    void describeChart();
    void showProblems(const chart::CalculateOutcome& outcome);
    void placeDateLabels();
    QString focusedReason() const;
    void showRemembered();
    void rememberChart();
    void updateActions();
    void chartChanged();

    toolkit::LocaleDateText m_dates;
    // The status line's words in the window's language; m_statusWords looks into the strings.
    std::array<std::string, 3> m_cycleNames;
    std::string m_nameEnd;
    chart::StatusWords m_statusWords;
    const toolkit::dates::DateOrder& m_dateOrder;
    /// Never null: a model of no chart before the first and after a Calculate that drew none.
    std::shared_ptr<const chart::ChartModel> m_chart;
    /// Where Save As opens: the folder of the last chart saved.
    QString m_saveFolder;

    DateBox* m_bday = nullptr;
    DateBox* m_sday = nullptr;
    DateBox* m_eday = nullptr;
    QPushButton* m_calculate = nullptr;
    toolkit::ChartArea* m_graph = nullptr;
    ChartListening* m_listening = nullptr;
    QLabel* m_where = nullptr;
    Announcer* m_announcer = nullptr;
    std::array<DateLabel*, chart::DateLabelCount> m_dateLabels{};
    bool m_reasonShown = false; ///< the status line shows a box's reason, not a readout

    std::unique_ptr<RememberedDates> m_memory;
    PersonChooser* m_people = nullptr;
    bool m_keepingFailed = false; ///< the last chart's dates could not be kept, and it was said
    Clock m_clock;
    QDate m_today;
    QTimer* m_midnight = nullptr;
};

} // namespace app
