#pragma once

#include "chart/chart_drawing.h"
#include "chart/chart_state.h"
#include "chart/pointer_readout.h"
#include "toolkit/date_order.h"
#include "toolkit/locale_date_text.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class Announcer;
class ChartArea;
class ChartListening;
class DateBox;
class QLabel;
class QPushButton;

/// The one window: three date boxes, Calculate, the chart area with its twelve date labels, the
/// legend and the status line. It owns the chart state and wires the two chart actions: Calculate
/// (the button, or Enter anywhere in the window) and the pointer over the chart.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(const QLocale& locale, QWidget* parent = nullptr);

    const ChartState& chartState() const { return m_chartState; }
    /// The status line's words in the window's language.
    const StatusWords& statusWords() const { return m_statusWords; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Calculate_Click();
    void Graph_MouseMove(double y);

private:
    QLabel* addLabel(const char* name, const QString& text, const QRect& place);
    DateBox* addDateBox(const char* captionName, const QString& caption, const QRect& captionPlace,
                        const char* name, const QRect& place);
    void fitFont();
    std::optional<QString> readout(double y) const;
    void describeChart();
    void showProblems(const CalculateOutcome& outcome);

    LocaleDateText m_dates;
    // The status line's words in the window's language; m_statusWords looks into the strings.
    std::array<std::string, 3> m_cycleNames;
    std::string m_nameEnd;
    StatusWords m_statusWords;
    DateOrder m_dateOrder;
    ChartState m_chartState;
    DateLabels m_dateLabelTexts;

    DateBox* m_bday = nullptr;
    DateBox* m_sday = nullptr;
    DateBox* m_eday = nullptr;
    QPushButton* m_calculate = nullptr;
    ChartArea* m_graph = nullptr;
    ChartListening* m_listening = nullptr;
    QLabel* m_where = nullptr;
    Announcer* m_announcer = nullptr;
    std::array<QLabel*, 12> m_dateLabels{};
};
