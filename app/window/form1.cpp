#include "app/window/form1.h"

#include "app/layout/date_label.h"
#include "app/layout/window_layout.h"
#include "app/sound/chart_listening.h"
#include "app/store/kept_people.h"
#include "app/store/remembered_dates.h"
#include "app/window/announcer.h"
#include "app/window/date_box.h"
#include "app/window/focus_style.h"
#include "app/window/legend_label.h"
#include "app/window/person_chooser.h"
#include "app/window/status_line.h"
#include "app/words/cycle_names.h"
#include "app/words/date_prompts.h"
#include "chart/cycle.h"
#include "chart/pointer_readout.h"
#include "toolkit/chart_area.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/icons/trivane-16.xpm"
#include "app/icons/trivane-32.xpm"

namespace app {

using chart::BoxProblem;
using chart::CalculateOutcome;
using chart::ChartModel;
using chart::ChartState;
using chart::Cycle;
using chart::Cycles;
using chart::DateBoxes;
using chart::DateLabelCount;
using chart::DateLabels;
using chart::DateValue;
using chart::drawChartFromBoxes;
using chart::readoutAt;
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

} // namespace

QSize Form1::chartInsideSize() {
    return windowLayout().chartInside();
}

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
    , m_dateOrder(m_dates.order())
    , m_chart(std::make_shared<const ChartModel>())
    , m_clock([] { return QDateTime::currentDateTime(); }) {
    const WindowLayout& layout = windowLayout();
    setUpWindow(layout.window);
    addChart(layout.chart);
    const auto captions = boxCaptions();
    m_bday = addDateBox(layout.birthCaption, captions[0], layout.birth);
    m_sday = addDateBox(layout.startCaption, captions[1], layout.start);
    m_eday = addDateBox(layout.endCaption, captions[2], layout.end);
    addDateLabels(layout.dateLabels);
    addLegend(layout.legends);
    addCalculate(layout.calculate);
    addStatusLine(layout.status);
    // Made after the controls, so it stays the last of the window's children, in the order of the
    // accessibility tree as well.
    m_announcer = new Announcer(this); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    setUpFocus(layout.tabOrder);
    fitFont();
}

void Form1::setUpWindow(const QRect& client) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trivane"));
    // From the images compiled in: loading them through the image plugins would first scan
    // every installed image format, a few milliseconds of a start that is otherwise ~70.
    QIcon icon;
    icon.addPixmap(QPixmap(trivane_16));
    icon.addPixmap(QPixmap(trivane_32));
    setWindowIcon(icon);
    setGeometry(client);
    setFixedSize(client.size());
    // Moves over the bare window empty the status line; those over a label or a box arrive here
    // too, passed up from the child, and are told apart by childAt.
    setMouseTracking(true);
}

void Form1::addChart(const WindowLayout::Place& place) {
    m_graph = new ChartArea(this);
    m_graph->setObjectName(place.name);
    m_graph->setGeometry(place.rect);
    m_graph->setAccessibleName(tr("Chart"));
    m_graph->setReadout([this](double y) { return readout(y); });
    connect(m_graph, &ChartArea::readoutMoved, this, &Form1::Graph_MouseMove);
    connect(m_graph, &ChartArea::copyRequested, this, &Form1::copyChart);
    connect(m_graph, &ChartArea::saveRequested, this, &Form1::saveChartAs);
    connect(m_graph, &ChartArea::printRequested, this, &Form1::printChart);
    connect(m_graph, &ChartArea::forgetRequested, this, &Form1::forgetDates);
    m_listening = new ChartListening(*m_graph, m_dates, this);
    connect(m_listening, &ChartListening::descriptionChanged, this, &Form1::describeChart);
    connect(m_listening, &ChartListening::say, this,
            [this](const QString& text) { m_announcer->announce(text); });
    describeChart();

    // Today's mark moves at midnight, while the program stays open.
    m_midnight = new QTimer(this);
    m_midnight->setObjectName(QStringLiteral("midnight"));
    m_midnight->setSingleShot(true);
    m_midnight->setTimerType(Qt::PreciseTimer);
    connect(m_midnight, &QTimer::timeout, this, &Form1::refreshToday);
}

void Form1::addDateLabels(const std::array<WindowLayout::Place, DateLabelCount>& places) {
    for (std::size_t i = 0; i < m_dateLabels.size(); ++i) {
        auto* label = new DateLabel(this);
        label->setObjectName(places[i].name);
        label->setGeometry(places[i].rect);
        label->setAccessibleDescription(tr("Chart date %1 of %2").arg(i + 1).arg(DateLabelCount));
        m_dateLabels[i] = label;
    }
    placeDateLabels();
}

// Each label's text stands beside its tick, in the middle of the row's pixel. Without a chart
// the labels are empty, and where they would stand does not matter.
void Form1::placeDateLabels() {
    if (!m_chart->drawn())
        return;
    for (std::size_t i = 0; i < m_dateLabels.size(); ++i) {
        DateLabel* label = m_dateLabels[i];
        label->setRow(m_graph->y() + ChartArea::Border + m_chart->labels()[i].row + 0.5 -
                      label->y());
    }
}

void Form1::addLegend(const std::array<WindowLayout::Place, 3>& places) {
    // The legend's colour and shape are cues for the eye; its description says the same in words,
    // for those who cannot tell the colours apart or do not see them.
    const char* const descriptions[] = {
        QT_TR_NOOP("The red curve with square markers: the 23-day physical cycle"),
        QT_TR_NOOP("The green curve with triangle markers: the 28-day emotional cycle"),
        QT_TR_NOOP("The blue curve with diamond markers: the 33-day cognitive cycle")};
    static_assert(std::size(descriptions) == Cycles.size());
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        auto* legend = new LegendLabel(fromUtf8(m_cycleNames[i]), Cycles[i], this);
        legend->setObjectName(places[i].name);
        legend->setGeometry(places[i].rect);
        legend->setAccessibleDescription(tr(descriptions[i]));
    }
}

void Form1::addCalculate(const WindowLayout::Place& place) {
    m_calculate = new QPushButton(tr("Calculate"), this);
    m_calculate->setObjectName(place.name);
    m_calculate->setGeometry(place.rect);
    // Enter on the button presses it by the default button's own rule; Enter anywhere else in
    // the window reaches keyPressEvent, which presses it too.
    m_calculate->setDefault(true);
    connect(m_calculate, &QPushButton::clicked, this, &Form1::Calculate_Click);
}

void Form1::addStatusLine(const WindowLayout::Place& place) {
    m_where = new StatusLine(this);
    m_where->setObjectName(place.name);
    m_where->setGeometry(place.rect);
    m_where->setAccessibleDescription(tr("Status line"));
}

void Form1::setUpFocus(const std::vector<QString>& tabOrder) {
    FocusStyle::apply(this, {m_bday, m_sday, m_eday, m_calculate});
    QWidget* previous = nullptr;
    for (const QString& name : tabOrder) {
        auto* next = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    // The reason of a marked box shows in the status line while the box has the focus: a
    // tooltip shows only under the pointer, and the frame and sign say only that something is
    // wrong.
    connect(qApp, &QApplication::focusChanged, this, &Form1::showReason);
    for (DateBox* box : {m_bday, m_sday, m_eday})
        connect(box, &DateBox::problemChanged, this, &Form1::showReason);

    m_bday->setFocus(Qt::OtherFocusReason);
    m_bday->selectAll();
}

// QWidget's destructor moves the focus away as it hides the window, and the application would
// tell a Form1 that is already half gone.
Form1::~Form1() {
    disconnect(qApp, nullptr, this, nullptr);
}

// What the status line shows when nothing else speaks there: the reason of the marked box that
// has the focus, or nothing.
QString Form1::focusedReason() const {
    const auto* box = qobject_cast<const DateBox*>(QApplication::focusWidget());
    return box && box->window() == this ? box->problem() : QString();
}

void Form1::showReason() {
    const QString reason = focusedReason();
    if (!reason.isEmpty()) {
        m_where->setText(reason);
        m_reasonShown = true;
    } else if (m_reasonShown) {
        m_where->clear();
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
    const std::pair<DateBox*, DateValue> boxes[] = {
        {m_bday, dates->birth}, {m_sday, dates->start}, {m_eday, dates->end}};
    QStringList texts;
    for (const auto& [box, value] : boxes) {
        texts.append(boxText(m_dates, value));
        if (texts.constLast().isEmpty())
            return;
    }
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        boxes[i].first->setText(texts[static_cast<qsizetype>(i)]);
    Calculate_Click();
    if (m_bday->hasFocus())
        m_bday->selectAll();
}

// At the moment the chart is drawn, so that a crash afterwards loses nothing. A write that
// fails leaves the chart on the screen; the next start opens with the hints or the dates before.
void Form1::rememberChart() {
    if (!m_memory || !m_chart->drawn())
        return;
    const chart::ChartDates& dates = m_chart->dates();
    const auto error = m_memory->save({dates.birth, dates.start, dates.end});
    // Said once, when it first fails, rather than at every chart while it goes on failing.
    if (error && !m_keepingFailed)
        m_where->setText(tr("The dates could not be kept in %1: %2")
                             .arg(QDir::toNativeSeparators(m_memory->fileName()), *error));
    m_keepingFailed = error.has_value();
}

void Form1::keepPeopleIn(std::unique_ptr<KeptPeople> people) {
    delete m_people;
    m_people = new PersonChooser(std::move(people), *m_bday, *m_graph, m_dates, *this);
    m_people->setChart(m_chart);
    connect(m_people, &PersonChooser::peopleChanged, this, &Form1::describeChart);
    connect(m_people, &PersonChooser::report, this, [this](const QString& text) {
        m_where->setText(text);
        m_reasonShown = false;
        m_announcer->announce(text);
    });
    describeChart();
}

void Form1::forgetDates() {
    if (m_memory)
        m_memory->forget();
    // Nothing the boxes could bring back by undo may outlive the forgetting either.
    for (DateBox* box : {m_bday, m_sday, m_eday}) {
        box->setText(dateHint(m_dateOrder));
        box->forgetUndoHistory();
    }
    {
        ChartArea::Drawing drawing(*m_graph);
        drawing.clear();
    }
    m_chart = std::make_shared<const ChartModel>();
    chartChanged();
    for (QLabel* label : m_dateLabels)
        label->clear();
    m_where->clear();
    refreshToday();
    updateActions();
    m_bday->setFocus(Qt::OtherFocusReason);
    m_bday->selectAll();
}

// Whatever reads the chart on the area hears of a new one.
void Form1::chartChanged() {
    m_graph->setChart(m_chart);
    m_listening->chartChanged();
    if (m_people)
        m_people->setChart(m_chart);
}

// Copy, Save As and Print need a chart; Forget needs dates in the boxes or on the disk.
void Form1::updateActions() {
    m_graph->setChartActionsEnabled(m_chart->drawn());
    m_graph->setForgetEnabled(m_memory && (m_chart->drawn() || m_memory->onDisk()));
}

void Form1::setClock(Clock clock) {
    m_clock = std::move(clock);
    refreshToday();
}

// Today from the clock, its row on the chart, and the next look at the clock at the next local
// midnight (the first moment of tomorrow, where a change of clocks skips midnight itself).
void Form1::refreshToday() {
    const QDateTime now = m_clock();
    m_today = now.date();
    m_graph->setToday(LocaleDateText::dayOf(m_today));
    describeChart();
    if (!m_chart->drawn()) {
        m_midnight->stop();
        return;
    }
    const qint64 wait = now.msecsTo(m_today.addDays(1).startOfDay());
    m_midnight->start(static_cast<int>(std::clamp<qint64>(wait, 1, qint64{26} * 3600 * 1000)));
}

// A timer does not count the time a computer sleeps: coming back to the window after a night
// asleep looks at the clock again.
void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_chart->drawn() &&
        m_clock().date() != m_today)
        refreshToday();
    QWidget::changeEvent(event);
}

QLabel* Form1::addLabel(const WindowLayout::Place& place, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(place.name);
    label->setGeometry(place.rect);
    label->setIndent(0);
    return label;
}

// A box under its caption, which is also the box's name for a screen reader.
DateBox* Form1::addDateBox(const WindowLayout::Place& captionPlace, const QString& caption,
                           const WindowLayout::Place& place) {
    addLabel(captionPlace, caption);
    auto* box = new DateBox(dateHint(m_dateOrder), this);
    box->setObjectName(place.name);
    box->setGeometry(place.rect);
    box->setAccessibleName(caption);
    return box;
}

// The layout is fixed in logical pixels, so the font has to fit it: the captions, the widest
// short date of the locale and the longest status line, readout or reason. Shrink the default
// font until they do.
void Form1::fitFont() {
    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates.append(
            fromUtf8(m_dates.formatShortDate(LocaleDateText::dayOf(QDate(2000, month, 28)))));
    const QStringList statusLines = widestStatusLines(m_dates, m_dateOrder, m_statusWords);

    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const auto fitsIn = [&](const QLabel* label, const QStringList& texts) {
            const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
            return metrics.height() <= room.height() &&
                   std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
                       return metrics.horizontalAdvance(text) <= room.width();
                   });
        };
        const auto labels = findChildren<QLabel*>();
        return std::all_of(labels.begin(), labels.end(),
                           [&](const QLabel* label) { return fitsIn(label, {label->text()}); }) &&
               fitsIn(m_dateLabels[0], dates) && fitsIn(m_where, statusLines);
    };

    QFont font = this->font();
    while (!fits(font) && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    setFont(font);
}

void Form1::Calculate_Click() {
    const DateBoxes boxes{m_bday->text().toStdString(), m_sday->text().toStdString(),
                          m_eday->text().toStdString()};
    CalculateOutcome outcome;
    ChartModel chart;
    DateLabels labels;
    {
        // The chart is drawn on the area's image in this block and shown when the block ends.
        ChartArea::Drawing drawing(*m_graph);
        outcome = drawChartFromBoxes(boxes, drawing, m_dates, labels, chart);
    }
    m_chart = std::make_shared<const ChartModel>(chart);
    chartChanged();
    refreshToday();
    updateActions();
    // A reading of the chart before would no longer belong to the one on the area.
    m_where->clear();
    m_reasonShown = false;
    rememberChart();
    for (DateBox* box : {m_bday, m_sday, m_eday})
        box->forgetUndoHistory();
    for (std::size_t i = 0; i < m_dateLabels.size(); ++i)
        m_dateLabels[i]->setText(fromUtf8(labels[i]));
    placeDateLabels();
    showProblems(outcome);
    showReason();
}

// Each box says what is wrong with it, and the focus goes to the first one with its text
// selected: typing replaces it, and a screen reader speaks the box and its reason.
void Form1::showProblems(const CalculateOutcome& outcome) {
    const std::pair<DateBox*, BoxProblem> marks[] = {
        {m_bday, outcome.birth}, {m_sday, outcome.start}, {m_eday, outcome.end}};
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
        box->setProblem(
            problemText(problem, m_dateOrder, problem == BoxProblem::BeforeStart ? start : birth));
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

std::optional<QString> Form1::readout(double y) const {
    if (const auto text = readoutAt(y, m_chart->state(), m_dates, m_statusWords))
        return fromUtf8(*text);
    return std::nullopt;
}

void Form1::Graph_MouseMove(double y) {
    if (const auto text = readout(y)) {
        m_where->setText(*text);
        m_reasonShown = false;
    }
}

// What the chart shows and how to read it without a pointer; once a chart is drawn, its span
// too, as its first and last rows read.
void Form1::describeChart() {
    QString description =
        tr("The physical (red), emotional (green) and cognitive (blue) cycles, from the start "
           "date at the top to the end date at the bottom; left is -100, the black centre line "
           "0, right 100.");
    description += QLatin1Char(' ') +
                   tr("Up and Down read the next row, Page Up and Page Down the next date label, "
                      "Home and End the first and last row; Enter calculates again.");
    if (const auto person = m_people ? m_people->chartPerson(false) : std::nullopt)
        description += QLatin1Char(' ') + tr("Drawn for %1.").arg(*person);
    if (m_chart->drawn()) {
        description += QLatin1Char(' ') +
                       tr("Drawn from %1 to %2.")
                           .arg(fromUtf8(m_dates.formatShortDate(m_chart->dateAt(0))),
                                fromUtf8(m_dates.formatShortDate(
                                    m_chart->dateAt(m_chart->lastRow()))));
    }
    if (m_graph->todayRow())
        description += QLatin1Char(' ') +
                       tr("A dashed line marks today, %1; T reads its row.")
                           .arg(fromUtf8(m_dates.formatShortDate(LocaleDateText::dayOf(m_today))));
    description += QLatin1Char(' ') + m_listening->description();
    if (description != m_graph->accessibleDescription())
        m_graph->setAccessibleDescription(description);
}

// Over the bare window the readout goes, but not a reason that the focused box still has.
void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        m_where->setText(focusedReason());
        m_reasonShown = !m_where->text().isEmpty();
    }
    QWidget::mouseMoveEvent(event);
}

// Enter presses Calculate wherever the focus is, as a default button does in a dialog; a plain
// window has no such rule of its own, and a dialog would also close on Escape. The boxes and the
// chart leave Enter to the window.
void Form1::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        m_calculate->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace app
