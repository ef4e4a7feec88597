#include "app/window/form1.h"

#include "app/layout/date_label.h"
#include "app/layout/window_layout.h"
#include "app/sound/chart_listening.h"
#include "app/store/kept_people.h"
#include "app/store/remembered_dates.h"
#include "app/window/announcer.h"
#include "app/window/chart_description.h"
#include "app/window/copy_save_print.h"
#include "app/window/date_box.h"
#include "app/window/person_chooser.h"
#include "app/window/status_line.h"
#include "app/words/cycle_names.h"
#include "app/words/date_prompts.h"
#include "chart/pointer_readout.h"
#include "toolkit/chart_area.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace app {

using chart::BoxProblem;
using chart::CalculateOutcome;
using chart::ChartModel;
using chart::DateBoxes;
using chart::DateLabels;
using chart::DateValue;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// What the status line shows when nothing else speaks there: the reason of the marked box that
// has the focus, or nothing.
QString focusedReason(const QWidget& window) {
    const auto* box = qobject_cast<const DateBox*>(QApplication::focusWidget());
    return box && box->window() == &window ? box->problem() : QString();
}

// At the moment the chart is drawn, so that a crash afterwards loses nothing. A write that fails
// leaves the chart on the screen; the next start opens with the hints or the dates before. The
// failure is said once, when it first fails, rather than at every chart while it goes on failing.
std::optional<QString> keepDates(RememberedDates& memory, const ChartModel& chart,
                                 bool& failedBefore) {
    const chart::ChartDates& dates = chart.dates();
    const auto error = memory.save({dates.birth, dates.start, dates.end});
    const bool say = error && !failedBefore;
    failedBefore = error.has_value();
    if (!say)
        return std::nullopt;
    return QCoreApplication::translate("app::Form1", "The dates could not be kept in %1: %2")
        .arg(QDir::toNativeSeparators(memory.fileName()), *error);
}

} // namespace

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_dates(locale)
    , m_cycleNames{cycleName(0).toStdString(), cycleName(1).toStdString(),
                   cycleName(2).toStdString()}
    , m_nameEnd(tr(": ", "between a cycle's name and its score in the status line, as in "
                         "Physical: 57")
                    .toStdString())
    , m_statusWords{{m_cycleNames[0], m_cycleNames[1], m_cycleNames[2]}, m_nameEnd}
    , m_chart(std::make_shared<const ChartModel>())
    , m_controls(addWindowControls(*this, dateHint(m_dates.order())))
    , m_listening(new ChartListening(*m_controls.chart, m_dates, this))
    // Made after the controls, so it stays the last of the window's children, in the order of
    // the accessibility tree as well.
    , m_announcer(new Announcer(this))
    , m_today(new TodayWatch(this))
    , m_takeAway(new CopySavePrint(*this, [this] { return picture(); }))
    , m_forget(new QAction(tr("&Forget These Dates"), this)) {
    ChartArea* graph = m_controls.chart;
    graph->setReadout([this](double y) -> std::optional<QString> {
        if (const auto text = readoutAt(y, m_chart->state(), m_dates, m_statusWords))
            return fromUtf8(*text);
        return std::nullopt;
    });
    connect(graph, &ChartArea::readoutMoved, this, &Form1::Graph_MouseMove);
    connect(graph, &ChartArea::copyRequested, m_takeAway, &CopySavePrint::copy);
    connect(graph, &ChartArea::saveRequested, m_takeAway, &CopySavePrint::saveAs);
    connect(graph, &ChartArea::printRequested, m_takeAway, &CopySavePrint::print);
    m_forget->setObjectName(QStringLiteral("forgetDates"));
    connect(m_forget, &QAction::triggered, this, &Form1::forgetDates);
    graph->addMenuActions({m_forget});
    connect(m_listening, &ChartListening::descriptionChanged, this, &Form1::describeChart);
    connect(m_listening, &ChartListening::say, m_announcer, &Announcer::announce);
    connect(m_today, &TodayWatch::looked, this, [this](QDate today) {
        m_controls.chart->setToday(LocaleDateText::dayOf(today));
        describeChart();
    });
    connect(m_controls.calculate, &QPushButton::clicked, this, &Form1::Calculate_Click);
    // The reason of a marked box shows in the status line while the box has the focus: a
    // tooltip shows only under the pointer, and the frame and sign say only that something is
    // wrong.
    connect(qApp, &QApplication::focusChanged, this, &Form1::showReason);
    for (DateBox* box : {m_controls.birth, m_controls.start, m_controls.end})
        connect(box, &DateBox::problemChanged, this, &Form1::showReason);

    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates.append(
            fromUtf8(m_dates.formatShortDate(LocaleDateText::dayOf(QDate(2000, month, 28)))));
    fitFont(*this, m_controls, dates, widestStatusLines(m_dates, m_dates.order(), m_statusWords));
    updateActions();
    describeChart();
}

// QWidget's destructor moves the focus away as it hides the window, and the application would
// tell a Form1 that is already half gone.
Form1::~Form1() {
    disconnect(qApp, nullptr, this, nullptr);
}

void Form1::showReason() {
    const QString reason = focusedReason(*this);
    if (!reason.isEmpty()) {
        m_controls.status->setText(reason);
        m_reasonShown = true;
    } else if (m_reasonShown) {
        m_controls.status->clear();
        m_reasonShown = false;
    }
}

void Form1::rememberDatesIn(std::unique_ptr<RememberedDates> memory) {
    m_memory = std::move(memory);
    showRemembered();
    updateActions();
}

// The boxes show the remembered dates as this locale writes them, and only where each reads back
// as it was.
void Form1::showRemembered() {
    const auto dates = m_memory ? m_memory->load() : std::nullopt;
    if (!dates)
        return;
    const std::pair<DateBox*, DateValue> boxes[] = {{m_controls.birth, dates->birth},
                                                    {m_controls.start, dates->start},
                                                    {m_controls.end, dates->end}};
    QStringList texts;
    for (const auto& [box, value] : boxes) {
        texts.append(boxText(m_dates, value));
        if (texts.constLast().isEmpty())
            return;
    }
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        boxes[i].first->setText(texts[static_cast<qsizetype>(i)]);
    Calculate_Click();
    if (m_controls.birth->hasFocus())
        m_controls.birth->selectAll();
}

void Form1::keepPeopleIn(std::unique_ptr<KeptPeople> people) {
    delete m_people;
    m_people =
        new PersonChooser(std::move(people), *m_controls.birth, *m_controls.chart, m_dates, *this);
    m_people->setChart(m_chart);
    connect(m_people, &PersonChooser::peopleChanged, this, &Form1::describeChart);
    connect(m_people, &PersonChooser::report, this, [this](const QString& text) {
        m_controls.status->setText(text);
        m_reasonShown = false;
        m_announcer->announce(text);
    });
    describeChart();
}

void Form1::forgetDates() {
    const auto error = m_memory ? m_memory->forget() : std::nullopt;
    // Nothing the boxes could bring back by undo may outlive the forgetting either.
    for (DateBox* box : {m_controls.birth, m_controls.start, m_controls.end}) {
        box->setText(dateHint(m_dates.order()));
        box->forgetUndoHistory();
    }
    {
        ChartArea::Drawing drawing(*m_controls.chart);
        drawing.clear();
    }
    m_chart = std::make_shared<const ChartModel>();
    chartChanged();
    for (QLabel* label : m_controls.dateLabels)
        label->clear();
    m_controls.status->clear();
    if (error)
        m_controls.status->setText(
            tr("The dates could not be forgotten in %1: %2")
                .arg(QDir::toNativeSeparators(m_memory->fileName()), *error));
    m_controls.birth->setFocus(Qt::OtherFocusReason);
    m_controls.birth->selectAll();
}

// Today's mark is looked for on the new chart, and watched for while there is one.
void Form1::chartChanged() {
    m_controls.chart->setChart(m_chart);
    m_listening->chartChanged();
    if (m_people)
        m_people->setChart(m_chart);
    updateActions();
    m_today->look(m_chart->drawn());
}

// Copy, Save As and Print need a chart; Forget needs dates in the boxes or on the disk.
void Form1::updateActions() {
    m_controls.chart->setChartActionsEnabled(m_chart->drawn());
    m_forget->setEnabled(m_memory && (m_chart->drawn() || m_memory->onDisk()));
}

void Form1::setClock(Clock clock) {
    m_today->setClock(std::move(clock));
}

// A timer does not count the time a computer sleeps: coming back to the window after a night
// asleep looks at the clock again.
void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_today->lookIfDayChanged();
    QWidget::changeEvent(event);
}

std::optional<ChartPicture> Form1::picture() const {
    if (!m_chart->drawn())
        return std::nullopt;
    // The window's font before it was fitted to the window's fixed layout: the picture lays
    // itself out around its texts.
    auto picture = std::make_optional<ChartPicture>(
        m_chart->dates(), m_dates, windowLayout().chartInside(), QGuiApplication::font(),
        LocaleDateText::dayOf(m_today->today()));
    if (const auto person = m_people ? m_people->chartPerson(true) : std::nullopt)
        picture->setPerson(*person);
    return picture;
}

void Form1::showDates(const QString& birth, const QString& start, const QString& end) {
    const std::pair<DateBox*, const QString*> given[] = {
        {m_controls.birth, &birth}, {m_controls.start, &start}, {m_controls.end, &end}};
    for (const auto& [box, text] : given) {
        if (!text->isEmpty())
            box->setText(*text);
    }
    if (!birth.isEmpty() && !start.isEmpty() && !end.isEmpty())
        Calculate_Click();
}

// Each label's text stands beside its tick, in the middle of the row's pixel. Without a chart
// the labels are empty, and where they would stand does not matter.
void Form1::placeDateLabels() {
    if (!m_chart->drawn())
        return;
    for (std::size_t i = 0; i < m_controls.dateLabels.size(); ++i) {
        DateLabel* label = m_controls.dateLabels[i];
        label->setRow(m_controls.chart->y() + ChartArea::Border + m_chart->labels()[i].row + 0.5 -
                      label->y());
    }
}

void Form1::Calculate_Click() {
    const DateBoxes boxes{m_controls.birth->text().toStdString(),
                          m_controls.start->text().toStdString(),
                          m_controls.end->text().toStdString()};
    CalculateOutcome outcome;
    ChartModel chart;
    DateLabels labels;
    {
        // The chart is drawn on the area's image in this block and shown when the block ends.
        ChartArea::Drawing drawing(*m_controls.chart);
        outcome = drawChartFromBoxes(boxes, drawing, m_dates, labels, chart);
    }
    m_chart = std::make_shared<const ChartModel>(chart);
    chartChanged();
    // A reading of the chart before would no longer belong to the one on the area.
    m_controls.status->clear();
    m_reasonShown = false;
    if (m_memory && m_chart->drawn()) {
        if (const auto failed = keepDates(*m_memory, *m_chart, m_keepingFailed))
            m_controls.status->setText(*failed);
    }
    for (DateBox* box : {m_controls.birth, m_controls.start, m_controls.end})
        box->forgetUndoHistory();
    for (std::size_t i = 0; i < m_controls.dateLabels.size(); ++i)
        m_controls.dateLabels[i]->setText(fromUtf8(labels[i]));
    placeDateLabels();
    showProblems(outcome);
    showReason();
}

// Each box says what is wrong with it, and the focus goes to the first one with its text
// selected: typing replaces it, and a screen reader speaks the box and its reason.
void Form1::showProblems(const CalculateOutcome& outcome) {
    const std::pair<DateBox*, BoxProblem> marks[] = {{m_controls.birth, outcome.birth},
                                                     {m_controls.start, outcome.start},
                                                     {m_controls.end, outcome.end}};
    DateBox* first = nullptr;
    for (const auto& [box, problem] : marks) {
        if (problem != BoxProblem::None && !first)
            first = box;
    }
    // A reason about another box's date names that date as it was read: "3/15/29" may have been
    // read as 2029, and the reason is the place to say so.
    const QString birth = dateAsRead(m_dates, outcome.birthRead);
    const QString start = dateAsRead(m_dates, outcome.startRead);
    for (const auto& [box, problem] : marks)
        box->setProblem(problemText(problem, m_dates.order(),
                                    problem == BoxProblem::BeforeStart ? start : birth));
    m_announcer->hide();
    if (!first)
        return;
    if (first->hasFocus()) {
        // No move of the focus to make a screen reader read the box and its reason: say it.
        first->selectAll();
        m_announcer->announce(first->problem());
    }
    first->setFocus(Qt::OtherFocusReason);
}

void Form1::Graph_MouseMove(double y) {
    if (const auto text = m_controls.chart->readout(static_cast<int>(y))) {
        m_controls.status->setText(*text);
        m_reasonShown = false;
    }
}

void Form1::describeChart() {
    const auto today = m_controls.chart->todayRow()
                           ? std::make_optional(LocaleDateText::dayOf(m_today->today()))
                           : std::nullopt;
    const QString description =
        chartDescription({*m_chart, m_dates, m_people ? m_people->chartPerson(false) : std::nullopt,
                          today, m_listening->description()});
    if (description != m_controls.chart->accessibleDescription())
        m_controls.chart->setAccessibleDescription(description);
}

// Over the bare window the readout goes, but not a reason that the focused box still has.
void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        m_controls.status->setText(focusedReason(*this));
        m_reasonShown = !m_controls.status->text().isEmpty();
    }
    QWidget::mouseMoveEvent(event);
}

// Enter presses Calculate wherever the focus is, as a default button does in a dialog; a plain
// window has no such rule of its own, and a dialog would also close on Escape. The boxes and the
// chart leave Enter to the window.
void Form1::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        m_controls.calculate->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace app
