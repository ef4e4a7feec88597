#include "app/form1.h"

#include "app/announcer.h"
#include "app/date_box.h"
#include "app/date_prompts.h"
#include "app/focus_style.h"
#include "app/legend_label.h"
#include "app/status_line.h"
#include "chart/cycle.h"
#include "chart/pointer_readout.h"
#include "toolkit/chart_area.h"

#include <QDate>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include "app/icons/trivane-16.xpm"
#include "app/icons/trivane-32.xpm"

namespace {

// Places and sizes are laid out in twips on a grid of 12, one pixel at 120 dpi; here they become
// logical pixels, which Qt scales to the screen.
constexpr int TwipsPerPixel = 12;

constexpr QRect twips(int left, int top, int width, int height) {
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                 height / TwipsPerPixel);
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The cycles' names in the window's language, in the order of Cycles; chart/ knows them in
// English only.
constexpr const char* CycleNameTexts[] = {QT_TRANSLATE_NOOP("Form1", "Physical"),
                                          QT_TRANSLATE_NOOP("Form1", "Emotional"),
                                          QT_TRANSLATE_NOOP("Form1", "Cognitive")};
static_assert(std::size(CycleNameTexts) == Cycles.size());

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_dates(locale)
    , m_cycleNames{tr(CycleNameTexts[0]).toStdString(), tr(CycleNameTexts[1]).toStdString(),
                   tr(CycleNameTexts[2]).toStdString()}
    , m_nameEnd(tr(": ", "between a cycle's name and its score in the status line, as in "
                         "Physical: 57")
                    .toStdString())
    , m_statusWords{{m_cycleNames[0], m_cycleNames[1], m_cycleNames[2]}, m_nameEnd}
    , m_dateOrder(locale) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trivane"));
    // From the images compiled in: loading them through the image plugins would first scan
    // every installed image format, a few milliseconds of a start that is otherwise ~70.
    QIcon icon;
    icon.addPixmap(QPixmap(trivane_16));
    icon.addPixmap(QPixmap(trivane_32));
    setWindowIcon(icon);
    const QRect client = twips(1428, 1416, 5772, 4692);
    setGeometry(client);
    setFixedSize(client.size());
    // Moves over the bare window empty the status line; those over a label or a box arrive here
    // too, passed up from the child, and are told apart by childAt.
    setMouseTracking(true);

    m_graph = new ChartArea(this);
    m_graph->setObjectName(QStringLiteral("Graph"));
    m_graph->setGeometry(twips(2520, 0, 3252, 4332));
    m_graph->setAccessibleName(tr("Chart"));
    m_graph->setReadout([this](double y) { return readout(y); });
    connect(m_graph, &ChartArea::readoutMoved, this, &Form1::Graph_MouseMove);
    describeChart();

    m_bday = addDateBox("Label1", tr("Date of Birth:"), twips(120, 120, 972, 252), "Bday",
                        twips(120, 360, 1212, 288));
    m_sday = addDateBox("Label2", tr("Start Date:"), twips(120, 840, 972, 252), "Sday",
                        twips(120, 1080, 1212, 288));
    m_eday = addDateBox("Label3", tr("End Date:"), twips(120, 1560, 972, 252), "Eday",
                        twips(120, 1800, 1212, 288));

    for (int i = 0; i < static_cast<int>(m_dateLabels.size()); ++i) {
        QLabel* label = addLabel(QStringLiteral("Label(%1)").arg(i).toLatin1().constData(),
                                 QString(), twips(1440, 360 * i, 972, 252));
        // Right means right, against the chart, also for a date that reads right to left (as
        // the short dates of Arabic locales do): Qt would otherwise mirror the alignment.
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        label->setAccessibleDescription(tr("Chart date %1 of 12").arg(i + 1));
        m_dateLabels[static_cast<std::size_t>(i)] = label;
    }

    // The legend's colour is one cue; its description says the same in words, for those who
    // cannot tell the colours apart or do not see them.
    const struct {
        const char* name;
        const char* description;
    } legends[] = {{"Label4", QT_TR_NOOP("The red curve: the 23-day physical cycle")},
                   {"Label5", QT_TR_NOOP("The green curve: the 28-day emotional cycle")},
                   {"Label6", QT_TR_NOOP("The blue curve: the 33-day cognitive cycle")}};
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const Cycle& cycle = Cycles[i];
        auto* legend = new LegendLabel(fromUtf8(m_cycleNames[i]), cycle, this);
        legend->setObjectName(QLatin1String(legends[i].name));
        legend->setGeometry(twips(120, 3240 + 360 * static_cast<int>(i), 1092, 252));
        legend->setAccessibleDescription(tr(legends[i].description));
    }

    m_calculate = new QPushButton(tr("Calculate"), this);
    m_calculate->setObjectName(QStringLiteral("Calculate"));
    m_calculate->setGeometry(twips(120, 2280, 1092, 372));
    m_calculate->setDefault(true);
    m_calculate->installEventFilter(this);
    connect(m_calculate, &QPushButton::clicked, this, &Form1::Calculate_Click);

    m_where = new StatusLine(this);
    m_where->setObjectName(QStringLiteral("Where"));
    m_where->setGeometry(twips(0, 4440, 5772, 252));
    m_where->setAccessibleDescription(tr("Status line"));

    m_announcer = new Announcer(this);

    FocusStyle::apply(this, {m_bday, m_sday, m_eday, m_calculate});
    setTabOrder(m_graph, m_bday);
    setTabOrder(m_bday, m_sday);
    setTabOrder(m_sday, m_eday);
    setTabOrder(m_eday, m_calculate);
    fitFont();

    m_bday->setFocus(Qt::OtherFocusReason);
    m_bday->selectAll();
}

QLabel* Form1::addLabel(const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setIndent(0);
    return label;
}

// A box under its caption, which is also the box's name for a screen reader.
DateBox* Form1::addDateBox(const char* captionName, const QString& caption,
                           const QRect& captionPlace, const char* name, const QRect& place) {
    addLabel(captionName, caption, captionPlace);
    auto* box = new DateBox(dateHint(m_dateOrder), this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setAccessibleName(caption);
    box->installEventFilter(this);
    return box;
}

// The layout is fixed in logical pixels, so the font has to fit it: the captions, the widest
// short date of the locale and the longest status line. Shrink the default font until they do.
void Form1::fitFont() {
    QStringList dates;
    QStringList statusLines;
    for (int month = 1; month <= 12; ++month) {
        const DateValue day = LocaleDateText::dayOf(QDate(2000, month, 28));
        dates.append(fromUtf8(m_dates.formatShortDate(day)));
        CycleScores widest;
        widest.fill(m_dates.formatNumber(-100));
        statusLines.append(fromUtf8(
            statusLine(m_dates.formatGeneral(day + 86399.0 / 86400), widest, m_statusWords)));
    }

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
    {
        // The chart is drawn on the area's image in this block and shown when the block ends.
        ChartArea::Drawing drawing(*m_graph);
        outcome = ::Calculate_Click(boxes, drawing, m_dates, m_dateLabelTexts, m_chartState);
    }
    describeChart();
    // A reading of the chart before would no longer belong to the one on the area.
    m_where->clear();
    for (DateBox* box : {m_bday, m_sday, m_eday})
        box->forgetUndoHistory();
    for (std::size_t i = 0; i < m_dateLabels.size(); ++i)
        m_dateLabels[i]->setText(fromUtf8(m_dateLabelTexts[i]));
    showProblems(outcome);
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
    for (const auto& [box, problem] : marks)
        box->setProblem(problemText(problem, m_dateOrder));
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
    if (const auto text = ::Graph_MouseMove(y, m_chartState, m_dates, m_statusWords))
        return fromUtf8(*text);
    return std::nullopt;
}

void Form1::Graph_MouseMove(double y) {
    if (const auto text = readout(y))
        m_where->setText(*text);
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
    if (const ChartState& state = m_chartState; state.Drawn) {
        const double lastRow = state.IsZero ? 0 : m_graph->rowCount() - 1;
        description +=
            QLatin1Char(' ') + tr("Drawn from %1 to %2.")
                                   .arg(fromUtf8(m_dates.formatShortDate(state.Pixel0Day)),
                                        fromUtf8(m_dates.formatShortDate(
                                            state.Pixel0Day + state.TPerPixel * lastRow)));
    }
    if (description != m_graph->accessibleDescription())
        m_graph->setAccessibleDescription(description);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint()))
        m_where->clear();
    QWidget::mouseMoveEvent(event);
}

// Enter runs Calculate wherever the focus is, as a default button does in a dialog; a plain
// window has no such rule of its own, and a dialog would also close on Escape.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (isEnter(event)) {
        Calculate_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        Calculate_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
