#pragma once

#include "app/output/chart_picture.h"
#include "app/window/today_watch.h"
#include "app/window/window_controls.h"
#include "chart/chart_drawing.h"
#include "chart/chart_model.h"
#include "chart/pointer_readout.h"
#include "toolkit/locale_date_text.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;

namespace app {

class Announcer;
class ChartListening;
class CopySavePrint;
class KeptPeople;
class PersonChooser;
class RememberedDates;

/// The one window: three date boxes, Calculate, the chart area with its twelve date labels, the
/// legend and the status line. It holds the chart's model and wires the two chart actions:
/// Calculate (the button, or Enter anywhere in the window) and the pointer over the chart. Today,
/// the chart's description, and copying, saving and printing are each a part of their own that
/// it hands the chart to.
///
/// It reads and writes no settings unless it is given somewhere to remember dates in.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    using Clock = TodayWatch::Clock;

    explicit Form1(const QLocale& locale, QWidget* parent = nullptr);
    ~Form1() override;
    Q_DISABLE_COPY_MOVE(Form1)

    /// From now on the dates of every chart drawn are kept in `memory` as it is drawn; the chart
    /// it already holds, if any and if its dates read, fills the boxes and is drawn.
    void rememberDatesIn(std::unique_ptr<RememberedDates> memory);
    /// From now on the people in `people` can be kept, chosen in the birth box and forgotten, and
    /// the chart and its pictures name the person they are drawn for.
    void keepPeopleIn(std::unique_ptr<KeptPeople> people);
    void setClock(Clock clock);

    /// Every fact of the chart on the area, which the area, the keys, the sound and the pictures
    /// read; a model of no chart while there is none.
    const chart::ChartModel& chart() const { return *m_chart; }
    /// The chart as it would be copied, saved or printed; nothing while there is no chart.
    std::optional<ChartPicture> picture() const;

    /// Fills the boxes with the dates given (an empty text leaves its box as it is) and, when all
    /// three are given, draws their chart.
    void showDates(const QString& birth, const QString& start, const QString& end);
    /// The status line's words in the window's language.
    const chart::StatusWords& statusWords() const { return m_statusWords; }

public slots:
    /// Takes the remembered dates off the disk and puts the window back as it opened: the boxes
    /// with their hints, and no chart.
    void forgetDates();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void Calculate_Click();
    void Graph_MouseMove(double y);
    void showReason();

private:
    void describeChart();
    void showProblems(const chart::CalculateOutcome& outcome);
    void placeDateLabels();
    void showRemembered();
    /// Whatever reads the chart hears of a new one, and the menu offers what it can do now.
    void chartChanged();
    void updateActions();

    toolkit::LocaleDateText m_dates;
    // The status line's words in the window's language; m_statusWords looks into the strings.
    std::array<std::string, 3> m_cycleNames;
    std::string m_nameEnd;
    chart::StatusWords m_statusWords;
    /// Never null: a model of no chart before the first and after a Calculate that drew none.
    std::shared_ptr<const chart::ChartModel> m_chart;

    WindowControls m_controls;
    ChartListening* m_listening = nullptr;
    Announcer* m_announcer = nullptr;
    TodayWatch* m_today = nullptr;
    CopySavePrint* m_takeAway = nullptr;
    QAction* m_forget = nullptr;
    bool m_reasonShown = false; ///< the status line shows a box's reason, not a readout

    std::unique_ptr<RememberedDates> m_memory;
    PersonChooser* m_people = nullptr;
    bool m_keepingFailed = false; ///< the last chart's dates could not be kept, and it was said
};

} // namespace app
