#include "app/layout/window_layout.h"
#include "app/start/application.h"
#include "app/window/date_box.h"
#include "app/window/form1.h"
#include "app/window/legend_label.h"
#include "toolkit/chart_area.h"
#include "toolkit/chart_marks.h"
#include "toolkit/contrast.h"
#include "toolkit/locale_date_text.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

using app::Announcer;
using app::DateBox;
using app::DateLabel;
using app::Form1;
using app::LegendLabel;
using app::WindowLayout;
using app::describeApplication;
using app::windowLayout;
using chart::ChartState;
using chart::DateLabelCount;
using chart::DateValue;
using toolkit::ChartArea;
using toolkit::LocaleDateText;
using toolkit::contrastRatio;

namespace {

constexpr int LabelCount = static_cast<int>(DateLabelCount);

// What a screen reader reads as the widget's description.
QString described(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The text with a narrow no-break space between a time and its AM or PM (what newer CLDR
// writes, where older writes a plain space) as a plain space, so that one expected text holds
// under both Qt versions; a narrow space anywhere else stays and fails the comparison.
QString plainSpaces(QString text) {
    static const QRegularExpression beforeDayPeriod(QStringLiteral("(?<=\\d)\\x{202F}(?=\\p{L})"));
    return text.replace(beforeDayPeriod, QStringLiteral(" "));
}

// The rows of an image, top to bottom, that hold a pixel unlike `ground` between columns x0 and
// x1 (exclusive).
QList<int> inkedRows(const QImage& image, int x0, int x1, const QColor& ground) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.pixelColor(x, y) != ground) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

// A dark desktop palette, as a dark theme sets it; `highlight` is the focus colour it brings.
QPalette darkPalette(const QColor& highlight) {
    QPalette dark;
    const QColor window(0x32, 0x32, 0x32);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xF0, 0xF0, 0xF0);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::Button, window},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Text, text},
                                       {QPalette::ButtonText, text},
                                       {QPalette::BrightText, text},
                                       {QPalette::Light, QColor(0x4A, 0x4A, 0x4A)},
                                       {QPalette::Midlight, QColor(0x3E, 0x3E, 0x3E)},
                                       {QPalette::Mid, QColor(0x26, 0x26, 0x26)},
                                       {QPalette::Dark, QColor(0x1A, 0x1A, 0x1A)},
                                       {QPalette::Shadow, QColor(Qt::black)},
                                       {QPalette::Highlight, highlight},
                                       {QPalette::HighlightedText, QColor(Qt::white)}})
        dark.setColor(role, colour);
    return dark;
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsStandWhereTheLayoutPutsThem();
    void layoutKeepsEveryPlaceInsideAndApart();
    void dateLabelsStandAtTheirRows();
    void windowIsFixedAndNamed();
    void applicationCarriesItsVersion();
    void startsInItsInitialState();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void focusCyclesThroughTheBoxesAndButton();
    void focusSelectsTheWholeText();
    void enterRunsCalculateFromEveryFocusPlace_data();
    void enterRunsCalculateFromEveryFocusPlace();
    void escapeLeavesTheWindowOpen();
    void pointerOverBareWindowEmptiesStatusLine();
    void readoutFollowsThePointerOverTheChart();
    void hintAndReasonFollowTheLocale_data();
    void hintAndReasonFollowTheLocale();
    void wrongBoxesAreMarkedAndFocused_data();
    void wrongBoxesAreMarkedAndFocused();
    void marksGoWithTheirTextAndWithADrawnChart();
    void rejectedCalculateForgetsTheChart();
    void everyCalculateTakesTheReadoutAway();
    void reasonIsInViewWhileItsBoxHasTheFocus();
    void labelRowsAreTickedAndTheirDatesStandBesideThem_data();
    void labelRowsAreTickedAndTheirDatesStandBesideThem();
    void marksStandOutInEveryPalette_data();
    void marksStandOutInEveryPalette();
    void calculateLetsGoOfQLineEditHistoryButKeepsTheText();
    void undoAndRedoSurviveCalculate();
    void contextMenuUndoesTheBoxHistory();
    void undoHistoryIsBounded();
    void datesAtTheEndsOfTheRangeDraw_data();
    void datesAtTheEndsOfTheRangeDraw();
    void keysReadTheRowsThePointerReads();
    void screenReaderFindsTheChartRowsAndTheStatusBar();
    void menuOffersWhatTheWindowCanDo();
    void shortcutsBelongToTheFocusedChart();
    void todayIsMarkedAndNamed_data();
    void todayIsMarkedAndNamed();
    void tPutsTheReadoutOnToday();
    void todayMovesAtMidnight();
    void midnightWhereTheClocksSkipIt();

private:
    template <typename T> T* child(const char* name) {
        auto* widget = m_form->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void typeDates(const QString& birth, const QString& start, const QString& end);
    QString labelText(int i) {
        return child<QLabel>(qPrintable(QStringLiteral("Label(%1)").arg(i)))->text();
    }

    // The chart's menu actions, Copy to Forget, and whether each is on.
    QList<bool> actionsEnabled() {
        QList<bool> enabled;
        for (const QAction* action : child<ChartArea>("Graph")->actions())
            enabled << action->isEnabled();
        return enabled;
    }
    QString chartDescription() { return described(child<QWidget>("Graph")); }

    Form1* m_form = nullptr;
    QDateTime m_now;
};

void Form1Test::init() {
    m_form = new Form1(QLocale("en_US"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void Form1Test::cleanup() {
    delete m_form;
    m_form = nullptr;
}

// The window places every control from its layout table, and the table holds every control the
// window shows.
void Form1Test::controlsStandWhereTheLayoutPutsThem() {
    const WindowLayout& layout = windowLayout();
    QCOMPARE(m_form->geometry(), layout.window);
    QStringList placed;
    for (const WindowLayout::Place& place : layout.places()) {
        QCOMPARE(child<QWidget>(qPrintable(place.name))->geometry(), place.rect);
        placed << place.name;
    }
    for (const QWidget* widget : m_form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible())
            QVERIFY2(placed.contains(widget->objectName()), qPrintable(widget->objectName()));
    }
}

// The table's own rules: every place inside the window and apart from every other, but for the
// one pixel row each caption shares with the top of its box below it.
void Form1Test::layoutKeepsEveryPlaceInsideAndApart() {
    const WindowLayout& layout = windowLayout();
    const QRect client(QPoint(0, 0), layout.window.size());
    const std::vector<WindowLayout::Place> places = layout.places();
    const std::pair<WindowLayout::Place, WindowLayout::Place> captioned[] = {
        {layout.birthCaption, layout.birth},
        {layout.startCaption, layout.start},
        {layout.endCaption, layout.end}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [name, rect] = places[i];
        QVERIFY2(rect.isValid() && client.contains(rect), qPrintable(name));
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const QRect shared = rect & places[j].rect;
            // The binding is captured by a name of its own: clang before 16 cannot capture one.
            const bool captionOnBox = std::any_of(
                std::begin(captioned), std::end(captioned), [&, &place = name](const auto& pair) {
                    return pair.first.name == place && pair.second.name == places[j].name &&
                           shared == QRect(pair.second.rect.left(), pair.second.rect.top(),
                                           shared.width(), 1);
                });
            QVERIFY2(shared.isEmpty() || captionOnBox,
                     qPrintable(QStringLiteral("%1 and %2").arg(name, places[j].name)));
        }
    }
    // The chart reaches the right edge, the status line the right and bottom edges.
    QCOMPARE(layout.chart.rect.right(), client.right());
    QCOMPARE(layout.status.rect.bottomRight(), client.bottomRight());
}

// Label i names the date of chart row i(H - 1)/12; the label's top edge stands within a pixel of
// that row, where DateLabel sets the text's ink, and the labels stand in a column against the
// chart's left edge.
void Form1Test::dateLabelsStandAtTheirRows() {
    const WindowLayout& layout = windowLayout();
    const QRect inside = layout.chart.rect.adjusted(ChartArea::Border, ChartArea::Border,
                                                    -ChartArea::Border, -ChartArea::Border);
    const int lastRow = inside.height() - 1;
    for (int i = 0; i < LabelCount; ++i) {
        const QRect label = layout.dateLabels[static_cast<std::size_t>(i)].rect;
        const int row = inside.top() + qRound(i * lastRow / static_cast<double>(LabelCount));
        QVERIFY2(std::abs(row - label.top()) <= 1,
                 qPrintable(
                     QStringLiteral("label %1: top %2, row %3").arg(i).arg(label.top()).arg(row)));
        QCOMPARE(label.right(), layout.dateLabels[0].rect.right());
        QVERIFY(label.right() < layout.chart.rect.left());
    }
}

void Form1Test::windowIsFixedAndNamed() {
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trivane"));
    QCOMPARE(m_form->size(), QSize(481, 391));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QIcon icon = m_form->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The chart reaches the right edge, the status line the right and bottom edges.
    QCOMPARE(child<QWidget>("Graph")->geometry().right(), m_form->width() - 1);
    QCOMPARE(child<QWidget>("Where")->geometry().bottomRight(),
             QPoint(m_form->width() - 1, m_form->height() - 1));
}

void Form1Test::applicationCarriesItsVersion() {
    describeApplication();
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(TRIVANE_VERSION_TEXT));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Trivane"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.trivane.Trivane"));
}

void Form1Test::startsInItsInitialState() {
    for (const char* box : {"Bday", "Sday", "Eday"})
        QCOMPARE(child<QLineEdit>(box)->text(), QStringLiteral("mm/dd/yy"));
    for (int i = 0; i < LabelCount; ++i)
        QVERIFY(child<QLabel>(qPrintable(QStringLiteral("Label(%1)").arg(i)))->text().isEmpty());
    QVERIFY(child<QLabel>("Where")->text().isEmpty());
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Date of Birth:"));
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Start Date:"));
    QCOMPARE(child<QLabel>("Label3")->text(), QStringLiteral("End Date:"));
    QCOMPARE(child<QPushButton>("Calculate")->text(), QStringLiteral("Calculate"));

    const struct {
        const char* name = nullptr;
        const char* text = nullptr;
        QColor colour;
    } legend[] = {{"Label4", "Physical", QColor(255, 0, 0)},
                  {"Label5", "Emotional", QColor(0, 255, 0)},
                  {"Label6", "Cognitive", QColor(0, 0, 255)}};
    // The names in the window's text colour, beside a stroke in their curve's colour.
    for (const auto& entry : legend) {
        auto* label = child<LegendLabel>(entry.name);
        QCOMPARE(label->text(), QLatin1String(entry.text));
        QCOMPARE(label->curveColour(), entry.colour);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 m_form->palette().color(QPalette::WindowText));
        const QImage shown = label->grab().toImage();
        const QPoint middle = label->strokeRect().center() * shown.devicePixelRatio();
        QCOMPARE(shown.pixelColor(middle), entry.colour);
    }
    for (int i = 0; i < LabelCount; ++i)
        QVERIFY(child<QLabel>(qPrintable(QStringLiteral("Label(%1)").arg(i)))->alignment() &
                Qt::AlignRight);

    const QImage image = child<ChartArea>("Graph")->image();
    QVERIFY(!image.isNull());
    for (const QPoint p : {QPoint(0, 0), QPoint(image.width() / 2, image.height() / 2),
                           QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::white));
    const ChartState& state = m_form->chart().state();
    QCOMPARE(state.TPerPixel, 0.0);
    QCOMPARE(state.Pixel0Day, 0.0);
    QCOMPARE(state.CurBDay, 0.0);
    QVERIFY(!state.IsZero);

    for (const char* box : {"Bday", "Sday", "Eday"}) {
        QCOMPARE(child<QLineEdit>(box)->accessibleName(),
                 child<QLabel>(box == QLatin1String("Bday")   ? "Label1"
                               : box == QLatin1String("Sday") ? "Label2"
                                                              : "Label3")
                     ->text());
    }
}

void Form1Test::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "C"})
        QTest::newRow(locale) << locale;
}

void Form1Test::everyTextFitsItsControl() {
    QFETCH(QString, locale);
    Form1 form{QLocale(locale)};
    const QFontMetrics metrics(form.font());
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    auto* where = form.findChild<QLabel*>(QStringLiteral("Where"));
    const QString longest =
        QStringLiteral("12/31/1998 11:59:59 PM  Physical: -100  Emotional: -100  Cognitive: -100");
    if (locale == QLatin1String("en_US"))
        QVERIFY(metrics.horizontalAdvance(longest) + where->indent() <=
                where->contentsRect().width());
}

// Tab goes down the boxes to the button and on to the chart it draws, Shift+Tab back.
void Form1Test::focusCyclesThroughTheBoxesAndButton() {
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Bday"));
    const QStringList forward{"Sday", "Eday", "Calculate", "Graph", "Bday", "Sday"};
    for (const QString& name : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    const QStringList backward{"Bday", "Graph", "Calculate", "Eday", "Sday"};
    for (const QString& name : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // The layout's tab order is the one Tab follows, round and round, and it holds every control
    // that Tab can reach.
    const std::vector<QString>& order = windowLayout().tabOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        child<QWidget>(qPrintable(order[i]))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[(i + 1) % order.size()]);
    }
    for (const QWidget* widget : m_form->findChildren<QWidget*>()) {
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0)
            QVERIFY2(std::find(order.begin(), order.end(), widget->objectName()) != order.end(),
                     qPrintable(widget->objectName()));
    }

    // A click in the chart gives it the focus too.
    auto* graph = child<QWidget>("Graph");
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(QApplication::focusWidget(), graph);
}

void Form1Test::focusSelectsTheWholeText() {
    auto* bday = child<QLineEdit>("Bday");
    QCOMPARE(bday->selectedText(), QStringLiteral("mm/dd/yy"));

    auto* sday = child<QLineEdit>("Sday");
    QTest::keyClick(bday, Qt::Key_Tab);
    QCOMPARE(sday->selectedText(), QStringLiteral("mm/dd/yy"));
    QCOMPARE(sday->selectionStart(), 0);

    // Typing replaces the selection; coming back selects what was typed.
    QTest::keyClicks(sday, "1/1/98");
    QTest::keyClick(sday, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(bday, Qt::Key_Tab);
    QCOMPARE(sday->text(), QStringLiteral("1/1/98"));
    QCOMPARE(sday->selectedText(), QStringLiteral("1/1/98"));

    // An empty box: nothing to select, the caret at the start.
    auto* eday = child<QLineEdit>("Eday");
    eday->clear();
    QTest::keyClick(sday, Qt::Key_Tab);
    QVERIFY(!eday->hasSelectedText());
    QCOMPARE(eday->cursorPosition(), 0);

    // A click that gives the focus selects too, though the press itself places the caret.
    QTest::mouseClick(bday, Qt::LeftButton, {}, QPoint(20, bday->height() / 2));
    QCOMPARE(QApplication::focusWidget(), bday);
    QCOMPARE(bday->selectedText(), QStringLiteral("mm/dd/yy"));
    // A second click in a box that has the focus places the caret as usual.
    QTest::mouseClick(bday, Qt::LeftButton, {}, QPoint(20, bday->height() / 2));
    QVERIFY(!bday->hasSelectedText());
}

void Form1Test::typeDates(const QString& birth, const QString& start, const QString& end) {
    child<QLineEdit>("Bday")->setText(birth);
    child<QLineEdit>("Sday")->setText(start);
    child<QLineEdit>("Eday")->setText(end);
}

void Form1Test::enterRunsCalculateFromEveryFocusPlace_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    for (const char* name : {"Bday", "Sday", "Eday", "Calculate", "Graph"}) {
        QTest::addRow("%s Return", name) << name << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << name << int(Qt::Key_Enter);
    }
}

// Enter presses Calculate once from every place: a second way for Enter to reach it would draw
// the chart twice.
void Form1Test::enterRunsCalculateFromEveryFocusPlace() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    auto* target = child<QWidget>(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(child<QPushButton>("Calculate"), &QPushButton::clicked);
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(child<QLabel>("Label(0)")->text(), QStringLiteral("1/1/1998"));
    QCOMPARE(child<QLabel>("Label(11)")->text(), QStringLiteral("3/23/1998"));
    QCOMPARE(m_form->chart().state().Pixel0Day, 35796.0);
}

void Form1Test::escapeLeavesTheWindowOpen() {
    QTest::keyClick(child<QWidget>("Bday"), Qt::Key_Escape);
    QTest::keyClick(m_form, Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
}

void Form1Test::pointerOverBareWindowEmptiesStatusLine() {
    auto* where = child<QLabel>("Where");
    where->setText(QStringLiteral("kept"));
    QWindow* window = m_form->windowHandle();
    // Over a label and a box, the readout stands.
    QTest::mouseMove(window, child<QWidget>("Label1")->geometry().center());
    QTest::mouseMove(window, child<QWidget>("Bday")->geometry().center());
    QTest::mouseMove(window, where->geometry().center());
    QCOMPARE(where->text(), QStringLiteral("kept"));
    // Over the bare window, between the left column and the date labels, it goes.
    QTest::mouseMove(window, QPoint(115, 60));
    QCOMPARE(where->text(), QString());
}

void Form1Test::readoutFollowsThePointerOverTheChart() {
    auto* where = child<QLabel>("Where");
    auto* graph = child<ChartArea>("Graph");
    QWindow* window = m_form->windowHandle();
    const QPoint graphTopLeft =
        graph->geometry().topLeft() + QPoint(ChartArea::Border, ChartArea::Border);

    // Before any chart, the status line keeps its text.
    QTest::mouseMove(window, graphTopLeft + QPoint(100, 50));
    QCOMPARE(where->text(), QString());

    typeDates("3/15/1960", "1/1/1998", "1/1/1998");
    QTest::mouseClick(child<QPushButton>("Calculate"), Qt::LeftButton);
    const QString expected = QStringLiteral("1/1/1998  Physical: 99  Emotional: 43  Cognitive: 75");
    for (const QPoint p : {QPoint(100, 0), QPoint(10, 200), QPoint(268, 358)}) {
        QTest::mouseMove(window, graphTopLeft + p);
        QCOMPARE(where->text(), expected);
    }

    // A one-day chart: the top row is the start date, the middle row near noon.
    typeDates("3/15/1960", "1/1/1998", "1/2/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QTest::mouseMove(window, graphTopLeft + QPoint(100, 0));
    QCOMPARE(where->text(), expected);
    QTest::mouseMove(window, graphTopLeft + QPoint(100, 179));
    QVERIFY2(plainSpaces(where->text())
                 .startsWith(QStringLiteral("1/1/1998 12:00:00 PM  Physical: ")),
             qPrintable(where->text()));
}

void Form1Test::hintAndReasonFollowTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* locale, const char* hint, const char* order,
                        const char* example) {
        QTest::newRow(locale) << locale << hint
                              << QStringLiteral("Not a date. Type %1, such as %2.")
                                     .arg(QLatin1String(order), QLatin1String(example));
    };
    row("en_US", "mm/dd/yy", "month/day/year", "3/15/1960");
    row("C", "mm/dd/yy", "month/day/year", "3/15/1960");
    row("en_GB", "dd/mm/yy", "day/month/year", "15/03/1960");
    row("de_DE", "dd.mm.yy", "day.month.year", "15.03.1960");
    row("fr_FR", "dd/mm/yy", "day/month/year", "15/03/1960");
    row("es_ES", "dd/mm/yy", "day/month/year", "15/3/1960");
    row("ja_JP", "yy/mm/dd", "year/month/day", "1960/03/15");
    row("zh_CN", "yy/mm/dd", "year/month/day", "1960/3/15");
    row("nl_NL", "dd-mm-yy", "day-month-year", "15-03-1960");
}

// The hint and the reason show the order the box is read in: the example reads as 15 March 1960,
// and so does the hint with numbers in place of its letters.
void Form1Test::hintAndReasonFollowTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, hint);
    QFETCH(QString, reason);
    Form1 form{QLocale(locale)};
    for (const char* name : {"Bday", "Sday", "Eday"})
        QCOMPARE(form.findChild<QLineEdit*>(QLatin1String(name))->text(), hint);

    QTest::keyClick(&form, Qt::Key_Return);
    for (const char* name : {"Bday", "Sday", "Eday"})
        QCOMPARE(form.findChild<DateBox*>(QLatin1String(name))->problem(), reason);

    const LocaleDateText dates{QLocale(locale)};
    const DateValue ides = LocaleDateText::dayOf(QDate(1960, 3, 15));
    const QString example = reason.section(QStringLiteral("such as "), 1).chopped(1);
    QCOMPARE(dates.parse(example), ides);
    QString filled = hint;
    filled.replace(QStringLiteral("dd"), QStringLiteral("15"))
        .replace(QStringLiteral("mm"), QStringLiteral("03"))
        .replace(QStringLiteral("yy"), QStringLiteral("60"));
    QCOMPARE(dates.parse(filled), ides);
}

void Form1Test::wrongBoxesAreMarkedAndFocused_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QString>("focus");
    const QString notADate = QStringLiteral("Not a date. Type month/day/year, such as 3/15/1960.");
    // A reason about another box's date names it as it was read, with its four-digit year.
    const auto beforeBirth = [](const char* birth) {
        return QStringLiteral("This is before the date of birth, %1.").arg(QLatin1String(birth));
    };
    const auto beforeStart = [](const char* start) {
        return QStringLiteral("This is before the start date, %1.").arg(QLatin1String(start));
    };

    QTest::newRow("day first in en_US") << QStringList{"15/3/1960", "1/1/1998", "3/31/1998"}
                                        << QStringList{notADate, "", ""} << "Bday";
    QTest::newRow("no 29 February 2023") << QStringList{"3/15/1960", "1/1/2023", "2/29/2023"}
                                         << QStringList{"", "", notADate} << "Eday";
    QTest::newRow("no 31 April") << QStringList{"3/15/1960", "4/31/2024", "5/1/2024"}
                                 << QStringList{"", notADate, ""} << "Sday";
    QTest::newRow("letter O for a zero") << QStringList{"3/15/196O", "1/1/1998", "3/31/1998"}
                                         << QStringList{notADate, "", ""} << "Bday";
    QTest::newRow("start before birth") << QStringList{"3/15/1960", "1/1/1950", "3/31/1998"}
                                        << QStringList{"", beforeBirth("3/15/1960"), ""} << "Sday";
    QTest::newRow("end before start") << QStringList{"3/15/1960", "4/1/1998", "3/31/1998"}
                                      << QStringList{"", "", beforeStart("4/1/1998")} << "Eday";
    QTest::newRow("two-digit birth year read in this century")
        << QStringList{"3/15/29", "1/1/2026", "12/31/2026"}
        << QStringList{"", beforeBirth("3/15/2029"), beforeBirth("3/15/2029")} << "Sday";
    QTest::newRow("same day, earlier hour")
        << QStringList{"3/15/1960", "1/1/1998 12:00", "1/1/1998 11:59"}
        << QStringList{"", "", beforeStart("1/1/1998 12:00:00 PM")} << "Eday";
    QTest::newRow("untouched") << QStringList{"mm/dd/yy", "mm/dd/yy", "mm/dd/yy"}
                               << QStringList{notADate, notADate, notADate} << "Bday";
    QTest::newRow("second and third")
        << QStringList{"3/15/1960", "x", "1/1/1950"}
        << QStringList{"", notADate, beforeBirth("3/15/1960")} << "Sday";
}

// Enter in the end box, as after typing the three dates; the focus moves to the first marked box
// with its text selected, and each box carries its reason in words.
void Form1Test::wrongBoxesAreMarkedAndFocused() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, reasons);
    QFETCH(QString, focus);
    typeDates(texts[0], texts[1], texts[2]);
    auto* eday = child<QLineEdit>("Eday");
    eday->setFocus(Qt::TabFocusReason);
    QTest::keyClick(eday, Qt::Key_Return);

    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), focus);
    QCOMPARE(focused->selectedText(), focused->text());
    const char* names[] = {"Bday", "Sday", "Eday"};
    for (int i = 0; i < 3; ++i) {
        auto* box = child<DateBox>(names[i]);
        QCOMPARE(plainSpaces(box->problem()), reasons[i]);
        QCOMPARE(plainSpaces(box->toolTip()), reasons[i]);
        QCOMPARE(plainSpaces(described(box)), reasons[i]);
        QCOMPARE(box->text(), texts[i]);
    }
    // The focused box's reason is in view too, not only under the pointer.
    QCOMPARE(child<QLabel>("Where")->text(), child<DateBox>(qPrintable(focus))->problem());

    // Where the focus had nothing to move to, the reason comes as a notification instead.
    auto* announcer = child<QWidget>("Announcer");
    QCOMPARE(announcer->isVisible(), focus == QLatin1String("Eday"));
    if (announcer->isVisible()) {
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(plainSpaces(notification->text(QAccessible::Name)), reasons[2]);
    }
}

void Form1Test::marksGoWithTheirTextAndWithADrawnChart() {
    typeDates("15/3/1960", "1/1/1998", "1/1/1990");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* bday = child<DateBox>("Bday");
    auto* eday = child<DateBox>("Eday");
    QCOMPARE(QApplication::focusWidget(), bday);
    QVERIFY(!eday->problem().isEmpty());
    const QImage unmarked = [&] {
        DateBox plain(bday->text(), nullptr);
        plain.resize(bday->size());
        return plain.grab().toImage();
    }();
    QVERIFY(bday->grab().toImage() != unmarked);

    // Typing replaces the text and takes that box's mark, not the other's.
    QTest::keyClicks(bday, "3/15/1960");
    QCOMPARE(bday->problem(), QString());
    QCOMPARE(bday->toolTip(), QString());
    QVERIFY(!eday->problem().isEmpty());
    QCOMPARE(described(bday), QString());

    // Another rejected Calculate marks again; one that draws takes every mark.
    QTest::keyClick(child<QWidget>("Sday"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), eday);
    QVERIFY(!eday->problem().isEmpty());
    QVERIFY(!m_form->chart().state().Drawn);
    child<QLineEdit>("Sday")->setFocus(Qt::TabFocusReason);
    child<QLineEdit>("Sday")->setText("1/1/1980"); // the end box itself stays as it was
    QTest::keyClick(child<QWidget>("Sday"), Qt::Key_Return);
    QVERIFY(m_form->chart().state().Drawn);
    for (const char* name : {"Bday", "Sday", "Eday"}) {
        QCOMPARE(child<DateBox>(name)->problem(), QString());
        QCOMPARE(described(child<DateBox>(name)), QString());
    }
}

// The chart, its labels and its readout belong to the same chart: after a Calculate that draws
// nothing, none of them tells of the one before.
void Form1Test::rejectedCalculateForgetsTheChart() {
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::mouseClick(child<QPushButton>("Calculate"), Qt::LeftButton);
    QCOMPARE(labelText(11), QStringLiteral("3/23/1998"));

    typeDates("3/15/1960", "4/1/1998", "3/31/1998");
    QTest::mouseClick(child<QPushButton>("Calculate"), Qt::LeftButton);
    for (int i = 0; i < LabelCount; ++i)
        QCOMPARE(labelText(i), QString());
    QVERIFY(!m_form->chart().state().Drawn);
    auto* graph = child<ChartArea>("Graph");
    QCOMPARE(graph->image().pixelColor(134, 100), QColor(Qt::white));

    // The status line says what is wrong, and no pointer over the chart reads a chart there.
    auto* where = child<QLabel>("Where");
    const QString reason = QStringLiteral("This is before the start date, 4/1/1998.");
    QCOMPARE(where->text(), reason);
    for (const int y : {1, 100, 358}) {
        QTest::mouseMove(m_form->windowHandle(), graph->geometry().topLeft() + QPoint(51, y));
        QCOMPARE(where->text(), reason);
    }
}

void Form1Test::everyCalculateTakesTheReadoutAway() {
    auto* where = child<QLabel>("Where");
    auto* graph = child<ChartArea>("Graph");
    const QPoint over = graph->geometry().topLeft() + QPoint(51, 101);
    const QStringList ends{"3/31/1998", "2/28/1998", "x", "3/31/1998"};
    typeDates("3/15/1960", "1/1/1998", ends[0]);
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    for (const QString& end : ends) {
        QTest::mouseMove(m_form->windowHandle(), over);
        QTest::mouseMove(m_form->windowHandle(), over + QPoint(0, 1));
        QVERIFY(!where->text().isEmpty());
        child<QLineEdit>("Eday")->setText(end);
        QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
        // Where nothing was drawn, the box with the focus says why instead.
        const QString reason = child<DateBox>("Eday")->problem();
        QCOMPARE(reason.isEmpty(), end != QLatin1String("x"));
        QCOMPARE(where->text(), reason);
        if (end == QLatin1String("x")) { // nothing drawn: nothing to read until the next chart
            QTest::mouseMove(m_form->windowHandle(), over + QPoint(0, 2));
            QCOMPARE(where->text(), reason);
            child<QLineEdit>("Eday")->setText(ends[0]);
            QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
        }
    }
}

// A marked box's reason is in the status line while the box has the focus, however the focus came
// there; it goes with the focus or with the mark, and a pointer over the bare window leaves it.
void Form1Test::reasonIsInViewWhileItsBoxHasTheFocus() {
    auto* where = child<QLabel>("Where");
    auto* bday = child<DateBox>("Bday");
    auto* eday = child<DateBox>("Eday");
    typeDates("x", "1/1/1998", "1/1/1990");
    QTest::mouseClick(child<QPushButton>("Calculate"), Qt::LeftButton);
    const QString notADate = bday->problem();
    const QString beforeStart = QStringLiteral("This is before the start date, 1/1/1998.");
    QCOMPARE(eday->problem(), beforeStart);

    const struct {
        Qt::Key key;
        const char* focus;
        QString shown;
    } steps[] = {{Qt::Key_Tab, "Sday", ""},      {Qt::Key_Tab, "Eday", beforeStart},
                 {Qt::Key_Tab, "Calculate", ""}, {Qt::Key_Backtab, "Eday", beforeStart},
                 {Qt::Key_Backtab, "Sday", ""},  {Qt::Key_Backtab, "Bday", notADate}};
    QCOMPARE(where->text(), notADate);
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key,
                        step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(step.focus));
        QCOMPARE(where->text(), step.shown);
    }

    // The pointer over the bare window, then a click into the end box.
    QTest::mouseMove(m_form->windowHandle(), QPoint(115, 60));
    QCOMPARE(where->text(), notADate);
    QTest::mouseClick(eday, Qt::LeftButton, {}, QPoint(10, eday->height() / 2));
    QCOMPARE(where->text(), beforeStart);
    // Typing takes the mark, and the reason with it.
    QTest::keyClicks(eday, "3");
    QCOMPARE(eday->problem(), QString());
    QCOMPARE(where->text(), QString());
    QTest::keyClick(eday, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(where->text(), notADate);
}

void Form1Test::labelRowsAreTickedAndTheirDatesStandBesideThem_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("a year") << "1/1/2026"
                            << "12/31/2026" << false;
    QTest::newRow("a day") << "1/1/2026"
                           << "1/2/2026" << false;
    QTest::newRow("start on the end") << "1/1/2026"
                                      << "1/1/2026" << true;
}

// Label i names the date of row i(H - 1)/12. A tick at the chart's left edge marks that row and no
// other, over the chart rather than in it; the label's date stands across the row as near as the
// label's fixed place lets it, not ten pixels below it as a centred label would.
void Form1Test::labelRowsAreTickedAndTheirDatesStandBesideThem() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, oneRow);
    auto* graph = child<ChartArea>("Graph");
    const auto tickedRows = [&] {
        // A few pixels in from the frame, where no focus mark stands.
        const int x = ChartArea::Border + 2;
        QList<int> rows;
        const QImage shown = graph->grab().toImage();
        for (int y = ChartArea::Border; y < graph->height() - ChartArea::Border; ++y) {
            if (shown.pixelColor(x, y) == graph->tickColour() &&
                shown.pixelColor(x + 3, y) == graph->tickColour())
                rows.append(y - ChartArea::Border);
        }
        return rows;
    };
    QCOMPARE(tickedRows(), QList<int>{});

    typeDates("3/15/1960", start, end);
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QVERIFY(m_form->chart().state().Drawn);
    const int lastRow = graph->rowCount() - 1;
    QList<int> rows;
    for (int i = 0; i < LabelCount; ++i)
        rows.append(qRound(i * lastRow / static_cast<double>(LabelCount)));
    QCOMPARE(tickedRows(), oneRow ? QList<int>{0} : rows);
    QCOMPARE(graph->tickColour(), QColor(Qt::black)); // the window's text colour
    // Only the overlay holds the ticks: the chart's own image does not.
    for (const int row : rows)
        QVERIFY(graph->image().pixelColor(2, row) != graph->tickColour());

    for (int i = 0; i < LabelCount; ++i) {
        auto* label = child<QLabel>(qPrintable(QStringLiteral("Label(%1)").arg(i)));
        const QImage shown = label->grab().toImage();
        const QList<int> ink = inkedRows(shown, 0, shown.width(), shown.pixelColor(0, 0));
        QVERIFY(!ink.isEmpty());
        // The row's pixel, in the label's own coordinates.
        const int row = graph->y() + ChartArea::Border + rows[i] - label->y();
        QVERIFY2(row >= ink.first() - 1 && row <= ink.last(),
                 qPrintable(QStringLiteral("%1: row %2, ink %3 to %4")
                                .arg(label->text())
                                .arg(row)
                                .arg(ink.first())
                                .arg(ink.last())));
        // As near as the place allows: the ink reaches the label's edge nearer the row.
        QCOMPARE(ink.first(), 0);
    }

    // A rejected Calculate empties the labels and takes their ticks.
    child<QLineEdit>("Eday")->setText("x");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QCOMPARE(tickedRows(), QList<int>{});
}

void Form1Test::marksStandOutInEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::palette();
    QTest::newRow("dark") << darkPalette(QColor(0x30, 0x8C, 0xC6));
    // A theme whose focus colour is too deep for its own dark window.
    QTest::newRow("dark, deep highlight") << darkPalette(QColor(0x1C, 0x3A, 0x66));
}

// Each mark against the pixels it stands on, measured on the window as drawn: the error frame
// between the window and the box, the sign on the box and its exclamation mark on the sign, the
// focus frames of a box and of the button, the chart's focus frame and the ticks on the chart,
// whose white stays white.
void Form1Test::marksStandOutInEveryPalette() {
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    Form1 form{QLocale("en_US")};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto find = [&](const char* name) {
        return form.findChild<QWidget*>(QLatin1String(name));
    };
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const auto standsOut = [](const QColor& mark, const QColor& ground, const char* what) {
        const double ratio = contrastRatio(mark, ground);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1")
                                              .arg(QLatin1String(what), mark.name(), ground.name())
                                              .arg(ratio, 0, 'f', 2)));
    };

    // A rejected Calculate marks the start box and gives it the focus.
    form.findChild<QLineEdit*>("Bday")->setText("3/15/1960");
    form.findChild<QLineEdit*>("Sday")->setText("1/1/1950");
    form.findChild<QLineEdit*>("Eday")->setText("12/31/1950");
    QTest::mouseClick(form.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
    auto* sday = form.findChild<DateBox*>("Sday");
    QVERIFY(sday->hasFocus() && !sday->problem().isEmpty());
    for (const bool focused : {true, false}) {
        if (!focused)
            find("Calculate")->setFocus(Qt::TabFocusReason);
        const QImage box = sday->grab().toImage();
        const int middle = box.height() / 2;
        const QColor frame = box.pixelColor(0, middle);
        QCOMPARE(frame, sday->problemColour());
        standsOut(frame, window, "error frame on the window");
        standsOut(frame, base, "error frame on the box");
        // The sign: the frame's colour in the box's right half; its exclamation mark, the pixel
        // of its middle column least like it.
        QRect sign;
        for (int y = 4; y < box.height() - 4; ++y) {
            for (int x = box.width() / 2; x < box.width() - 4; ++x) {
                if (box.pixelColor(x, y) == frame)
                    sign |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(sign.isValid());
        standsOut(frame, box.pixelColor(sign.left() - 2, sign.center().y()), "sign on the box");
        QColor exclamation = frame;
        for (int y = sign.top(); y <= sign.bottom(); ++y) {
            const QColor pixel = box.pixelColor(sign.center().x(), y);
            if (contrastRatio(pixel, frame) > contrastRatio(exclamation, frame))
                exclamation = pixel;
        }
        standsOut(exclamation, frame, "exclamation mark on the sign");
    }

    // An unmarked box with the focus, the button with the focus.
    auto* eday = form.findChild<QLineEdit*>("Eday");
    eday->setText("12/31/1999");
    eday->setFocus(Qt::TabFocusReason);
    const QImage box = eday->grab().toImage();
    standsOut(box.pixelColor(1, box.height() / 2), base, "a box's focus frame on its ground");
    standsOut(box.pixelColor(1, box.height() / 2), window, "a box's focus frame by the window");
    find("Calculate")->setFocus(Qt::TabFocusReason);
    const QImage button = find("Calculate")->grab().toImage();
    const int across = button.height() / 2;
    standsOut(button.pixelColor(4, across), button.pixelColor(6, across),
              "the button's focus frame on the button");

    // The chart, drawn and focused: its white, its focus frame and its ticks.
    form.findChild<QLineEdit*>("Sday")->setText("1/1/1998");
    QTest::mouseClick(form.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
    auto* graph = form.findChild<ChartArea*>("Graph");
    graph->setFocus(Qt::TabFocusReason);
    const QImage chart = graph->grab().toImage();
    const QColor white(Qt::white);
    QCOMPARE(graph->image().pixelColor(0, 0), white);
    const int inside = ChartArea::Border;
    // The second label's tick: the first is under the focus frame's top edge.
    const QColor tick = chart.pixelColor(inside + 2, inside + graph->labelRows().at(1));
    QCOMPARE(tick, graph->tickColour());
    standsOut(tick, white, "a tick on the chart");
    standsOut(chart.pixelColor(inside, graph->height() / 2), white,
              "the chart's focus frame on the chart");
}

// QLineEdit keeps every keystroke for its own undo with no bound; Calculate lets go of that, and
// the box's own bounded history takes Ctrl+Z instead.
void Form1Test::calculateLetsGoOfQLineEditHistoryButKeepsTheText() {
    typeDates("3/15/1960", "1/1/1998", "");
    auto* eday = child<QLineEdit>("Eday");
    eday->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(eday, "3/31/1998");
    QTest::keyClick(eday, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(eday, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(eday->isUndoAvailable());
    QTest::keyClick(eday, Qt::Key_Return);
    QVERIFY(m_form->chart().state().Drawn);

    QVERIFY(!eday->isUndoAvailable());
    QCOMPARE(eday->text(), QStringLiteral("3/31/1998"));
    QCOMPARE(eday->selectedText(), QStringLiteral("98"));
    QCOMPARE(eday->cursorPosition(), 7); // the caret stays at the selection's left end
    QTest::keyClicks(eday, "99");
    QCOMPARE(eday->text(), QStringLiteral("3/31/1999"));
}

// A run of typing is one step, a run of deleting another; each survives Calculate.
void Form1Test::undoAndRedoSurviveCalculate() {
    typeDates("3/15/1960", "mm/dd/yy", "3/31/1998");
    auto* sday = child<QLineEdit>("Sday");
    sday->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(sday, "1/1/98");
    QTest::keyClick(sday, Qt::Key_Return);
    QTest::keyClick(sday, Qt::Key_End);
    QTest::keyClick(sday, Qt::Key_Backspace);
    QTest::keyClick(sday, Qt::Key_Backspace);
    QTest::keyClicks(sday, "97");
    QTest::keyClick(sday, Qt::Key_Return);
    QCOMPARE(sday->text(), QStringLiteral("1/1/97"));

    const auto undo = [&] { QTest::keyClick(sday, Qt::Key_Z, Qt::ControlModifier); };
    undo();
    QCOMPARE(sday->text(), QStringLiteral("1/1/"));
    undo();
    QCOMPARE(sday->text(), QStringLiteral("1/1/98"));
    undo();
    QCOMPARE(sday->text(), QStringLiteral("mm/dd/yy"));
    QCOMPARE(sday->selectedText(), QStringLiteral("mm/dd/yy")); // as it stood when typed over
    undo();
    QCOMPARE(sday->text(), QStringLiteral("mm/dd/yy"));

    QTest::keyClick(sday, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sday->text(), QStringLiteral("1/1/98"));
    QTest::keyClick(sday, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(sday->text(), QStringLiteral("1/1/"));
    // A new edit ends what could be redone.
    QTest::keyClicks(sday, "99");
    QTest::keyClick(sday, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(sday->text(), QStringLiteral("1/1/99"));
}

void Form1Test::contextMenuUndoesTheBoxHistory() {
    auto* bday = child<QLineEdit>("Bday");
    QTest::keyClicks(bday, "3/15/1960");
    QTest::keyClick(bday, Qt::Key_Return);
    const auto menuAction = [&](int index) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                bday->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bday, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->actions().value(index) : nullptr;
    };
    QAction* undo = menuAction(0);
    QVERIFY(undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QApplication::activePopupWidget()->close();
    QCOMPARE(bday->text(), QStringLiteral("mm/dd/yy"));
    QAction* redo = menuAction(1);
    QVERIFY(redo && redo->isEnabled());
    QVERIFY(!menuAction(0)->isEnabled());
    redo->trigger();
    QApplication::activePopupWidget()->close();
    QCOMPARE(bday->text(), QStringLiteral("3/15/1960"));
}

// A long session keeps the most recent steps of each box, not all of them.
void Form1Test::undoHistoryIsBounded() {
    auto* bday = child<DateBox>("Bday");
    const int steps = static_cast<int>(DateBox::MaxUndoSteps);
    for (int i = 0; i < steps + 50; ++i) {
        bday->selectAll();
        QTest::keyClicks(bday, QString::number(i));
        if (i % 10 == 0)
            QTest::keyClick(bday, Qt::Key_Return);
    }
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(bday, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bday->text(), QString::number(49));
    QTest::keyClick(bday, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(bday->text(), QString::number(49));

    // Long texts: the characters kept are bounded too.
    auto* sday = child<DateBox>("Sday");
    const qsizetype length = 30000;
    for (const char c : {'a', 'b', 'c', 'd', 'e'}) {
        sday->selectAll();
        sday->insert(QString(length, QLatin1Char(c)));
    }
    int undone = 0;
    for (QString before = sday->text(); undone < 10; ++undone) {
        sday->undo();
        if (sday->text() == before)
            break;
        before = sday->text();
    }
    QCOMPARE(undone, static_cast<int>(DateBox::MaxUndoCharacters / length));
}

void Form1Test::datesAtTheEndsOfTheRangeDraw_data() {
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("firstLabel");

    QTest::newRow("whole range") << "1/1/100"
                                 << "1/1/100"
                                 << "12/31/9999 23:59:59"
                                 << "1/1/0100";
    QTest::newRow("last day") << "1/1/100"
                              << "12/31/9999"
                              << "12/31/9999 23:59:59"
                              << "12/31/9999";
    QTest::newRow("last second") << "12/31/9999 23:59:58"
                                 << "12/31/9999 23:59:58"
                                 << "12/31/9999 23:59:59"
                                 << "12/31/9999";
    QTest::newRow("last instant alone") << "12/31/9999 23:59:59"
                                        << "12/31/9999 23:59:59"
                                        << "12/31/9999 23:59:59"
                                        << "12/31/9999";
}

void Form1Test::datesAtTheEndsOfTheRangeDraw() {
    QFETCH(QString, birth);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, firstLabel);
    typeDates(birth, start, end);
    QTest::keyClick(child<QWidget>("Bday"), Qt::Key_Return);
    QCOMPARE(child<QLabel>("Label(0)")->text(), firstLabel);
    auto* graph = child<ChartArea>("Graph");
    QCOMPARE(graph->image().pixelColor(134, 200), QColor(Qt::black));
    // The pointer far above and below the area, as while dragging out of it with a button held.
    QWindow* window = m_form->windowHandle();
    const QPoint origin = graph->geometry().topLeft();
    QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(50, 10));
    for (const int y : {-100000, -1, 0, 358, 100000}) {
        child<QLabel>("Where")->clear();
        QTest::mouseMove(window, origin + QPoint(50, y));
        QVERIFY2(!child<QLabel>("Where")->text().isEmpty(), qPrintable(QString::number(y)));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(50, 10));
}

void Form1Test::keysReadTheRowsThePointerReads() {
    auto* where = child<QLabel>("Where");
    auto* graph = child<ChartArea>("Graph");
    QWindow* window = m_form->windowHandle();
    const QPoint inside =
        graph->geometry().topLeft() + QPoint(ChartArea::Border, ChartArea::Border);
    graph->setFocus(Qt::TabFocusReason);

    // Before any chart the keys do nothing, and the status line keeps its text.
    where->setText(QStringLiteral("kept"));
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(graph, key);
    QCOMPARE(where->text(), QStringLiteral("kept"));

    // Enter on the chart draws it.
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(graph, Qt::Key_Return);
    QCOMPARE(child<QLabel>("Label(0)")->text(), QStringLiteral("1/1/1998"));
    QCOMPARE(QApplication::focusWidget(), graph);

    const int last = graph->rowCount() - 1;
    const std::vector<int> ticks = graph->labelRows();
    QCOMPARE(ticks.size(), std::size_t{12});
    QMap<int, QString> pointer;
    for (const int row : {0, 1, 100, 101, ticks[1], ticks[1] - 1, ticks[11], last - 1, last}) {
        QTest::mouseMove(window, inside + QPoint(50, row));
        pointer[row] = where->text();
    }
    QCOMPARE(pointer[0], QStringLiteral("1/1/1998  Physical: 99  Emotional: 43  Cognitive: 75"));
    QVERIFY2(pointer[last].startsWith(QStringLiteral("3/31/1998  Physical: ")),
             qPrintable(pointer[last]));

    // A page goes from tick to tick.
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Home, 0},           {Qt::Key_Up, 0},
                 {Qt::Key_Down, 1},           {Qt::Key_PageDown, ticks[1]},
                 {Qt::Key_Up, ticks[1] - 1},  {Qt::Key_End, last},
                 {Qt::Key_Down, last},        {Qt::Key_Up, last - 1},
                 {Qt::Key_PageUp, ticks[11]}, {Qt::Key_Home, 0},
                 {Qt::Key_PageDown, ticks[1]}};
    for (const auto& step : steps) {
        QTest::keyClick(graph, step.key);
        QCOMPARE(where->text(), pointer[step.row]);
    }

    // Page Down lands on every tick, and reads there the day its label names.
    QTest::keyClick(graph, Qt::Key_Home);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        QTest::keyClick(graph, Qt::Key_PageDown);
        QCOMPARE(graph->readoutRow(), ticks[i]);
        const std::string name = "Label(" + std::to_string(i) + ")";
        const QString label = child<QLabel>(name.c_str())->text();
        QVERIFY2(where->text().startsWith(label + QLatin1Char(' ')),
                 qPrintable(label + QStringLiteral(" | ") + where->text()));
    }

    // The keys go on from the row the pointer read last.
    QTest::mouseMove(window, inside + QPoint(50, 100));
    QTest::keyClick(graph, Qt::Key_Down);
    QCOMPARE(where->text(), pointer[101]);
}

void Form1Test::screenReaderFindsTheChartRowsAndTheStatusBar() {
    auto* graph = child<ChartArea>("Graph");
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(graph);
    QCOMPARE(chart->role(), QAccessible::List);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Chart"));
    QVERIFY(chart->text(QAccessible::Description).contains(QStringLiteral("Home and End")));
    QCOMPARE(chart->childCount(), 0);

    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QVERIFY2(chart->text(QAccessible::Description)
                 .contains(QStringLiteral("from 1/1/1998 to 3/31/1998")),
             qPrintable(chart->text(QAccessible::Description)));
    QCOMPARE(chart->childCount(), graph->rowCount());

    // Each row is an item named by its readout, and the row the keys reach has the focus.
    graph->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graph, Qt::Key_PageDown);
    QAccessibleInterface* row = chart->child(30);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), child<QLabel>("Where")->text());
    QVERIFY(row->state().focused);
    QVERIFY(!chart->child(31)->state().focused);
    QCOMPARE(chart->indexOfChild(row), 30);
    QCOMPARE(chart->focusChild(), row);

    QAccessibleInterface* where = QAccessible::queryAccessibleInterface(child<QLabel>("Where"));
    QCOMPARE(where->role(), QAccessible::StatusBar);
    QCOMPARE(where->text(QAccessible::Name), child<QLabel>("Where")->text());

    // A Calculate that draws nothing takes the rows with the chart, and so does forgetting it.
    auto* eday = child<QLineEdit>("Eday");
    eday->setText("x");
    QTest::keyClick(eday, Qt::Key_Return);
    QCOMPARE(chart->childCount(), 0);
    eday->setText("3/31/1998");
    QTest::keyClick(eday, Qt::Key_Return);
    QCOMPARE(chart->childCount(), graph->rowCount());
    m_form->forgetDates();
    QCOMPARE(chart->childCount(), 0);
}

// Without a chart there is nothing to copy, save or print; a window that remembers nothing has
// nothing to forget.
void Form1Test::menuOffersWhatTheWindowCanDo() {
    QCOMPARE(actionsEnabled(), (QList<bool>{false, false, false, false}));
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QCOMPARE(actionsEnabled(), (QList<bool>{true, true, true, false}));
    typeDates("3/15/1960", "1/1/1998", "x");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    QCOMPARE(actionsEnabled(), (QList<bool>{false, false, false, false}));
}

// Ctrl+C in a date box copies the box's text, as everywhere; on the chart it asks for the chart.
void Form1Test::shortcutsBelongToTheFocusedChart() {
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* graph = child<ChartArea>("Graph");
    QSignalSpy copied(graph, &ChartArea::copyRequested);
    QSignalSpy saved(graph, &ChartArea::saveRequested);
    auto* birth = child<QLineEdit>("Bday");
    birth->setFocus();
    birth->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(m_form->windowHandle(), QKeySequence(QStringLiteral("Ctrl+C")));
    QTest::keySequence(m_form->windowHandle(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(copied.count(), 0);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3/15/1960"));

    graph->setFocus();
    QTest::keySequence(m_form->windowHandle(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(copied.count(), 1);
}

void Form1Test::todayIsMarkedAndNamed_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("marked");
    QTest::newRow("inside") << QDate(1998, 2, 14) << true;
    QTest::newRow("the first day") << QDate(1998, 1, 1) << true;
    QTest::newRow("the last day") << QDate(1998, 3, 31) << true;
    QTest::newRow("the day before") << QDate(1997, 12, 31) << false;
    QTest::newRow("the day after") << QDate(1998, 4, 1) << false;
}

// The mark stands at the row that reads today, and the description says what it is and names
// the day; a chart that misses today has neither.
void Form1Test::todayIsMarkedAndNamed() {
    QFETCH(QDate, today);
    QFETCH(bool, marked);
    m_form->setClock([today] { return QDateTime(today, QTime(15, 30)); });
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* graph = child<ChartArea>("Graph");
    const QString date = QLocale("en_US").toString(today, QStringLiteral("M/d/yyyy"));
    const QImage shown = graph->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // The dashes run across most of their row; the caption's ink takes a few pixels of the rows
    // beside it.
    QList<int> captionRows;
    const auto markedRows = [&] {
        QList<int> rows;
        captionRows.clear();
        for (int y = 0; y < graph->rowCount(); ++y) {
            const int deviceY = static_cast<int>((ChartArea::Border + y + 0.5) * ratio);
            int inToday = 0;
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, deviceY) == (toolkit::chartMarks::TodayColour | 0xFF000000u))
                    ++inToday;
            }
            if (inToday > shown.width() / 2)
                rows << y;
            else if (inToday > 0)
                captionRows << y;
        }
        return rows;
    };
    if (!marked) {
        QCOMPARE(graph->todayRow(), std::nullopt);
        QCOMPARE(markedRows(), QList<int>());
        QVERIFY(!chartDescription().contains(QStringLiteral("today")));
        return;
    }
    QVERIFY(graph->todayRow().has_value());
    QCOMPARE(markedRows(), QList<int>{*graph->todayRow()});
    // The caption stands right beside the line: above it, or below it near the top.
    QVERIFY(!captionRows.isEmpty());
    for (const int row : captionRows)
        QVERIFY2(std::abs(row - *graph->todayRow()) <= 20, qPrintable(QString::number(row)));
    QVERIFY2(graph->readout(*graph->todayRow())->startsWith(date + QLatin1Char(' ')),
             qPrintable(*graph->readout(*graph->todayRow())));
    QVERIFY2(chartDescription().contains(
                 QStringLiteral("A dashed line marks today, %1; T reads its row.").arg(date)),
             qPrintable(chartDescription()));
}

void Form1Test::tPutsTheReadoutOnToday() {
    m_form->setClock([] { return QDateTime(QDate(1998, 2, 14), QTime(9, 0)); });
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* graph = child<ChartArea>("Graph");
    graph->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graph, Qt::Key_T);
    QVERIFY2(child<QLabel>("Where")->text().startsWith(QStringLiteral("2/14/1998 ")),
             qPrintable(child<QLabel>("Where")->text()));
    QCOMPARE(graph->readoutRow(), *graph->todayRow());
}

// One look at the clock at the next midnight, not a poll: the mark waits for it, then moves.
void Form1Test::todayMovesAtMidnight() {
    m_now = QDateTime(QDate(1998, 2, 14), QTime(12, 0));
    m_form->setClock([this] { return m_now; });
    typeDates("3/15/1960", "1/1/1998", "3/31/1998");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* graph = child<ChartArea>("Graph");
    auto* midnight = m_form->findChild<QTimer*>(QStringLiteral("midnight"));
    QVERIFY(midnight);
    QVERIFY(midnight->isActive());
    QVERIFY(std::abs(midnight->remainingTime() - 12 * 3600 * 1000) < 5000);
    const int valentine = *graph->todayRow();

    // A clock that reads half a second before midnight, then the next day.
    m_now = QDateTime(QDate(1998, 2, 14), QTime(23, 59, 59, 500));
    m_form->setClock([this] { return m_now; });
    QCOMPARE(*graph->todayRow(), valentine);
    QVERIFY(midnight->remainingTime() <= 500);
    m_now = QDateTime(QDate(1998, 2, 15), QTime(0, 0, 0, 10));
    QVERIFY(QTest::qWaitFor([&] { return graph->todayRow() != valentine; }));
    QVERIFY(graph->readout(*graph->todayRow())->startsWith(QStringLiteral("2/15/1998 ")));
    QVERIFY(chartDescription().contains(QStringLiteral("marks today, 2/15/1998;")));
    QVERIFY(std::abs(midnight->remainingTime() - 24 * 3600 * 1000) < 5000);

    // Past the chart's end, the mark goes.
    m_now = QDateTime(QDate(1998, 3, 31), QTime(23, 59, 59, 900));
    m_form->setClock([this] { return m_now; });
    QVERIFY(graph->todayRow().has_value());
    m_now = QDateTime(QDate(1998, 4, 1), QTime(0, 0, 0, 10));
    QVERIFY(QTest::qWaitFor([&] { return graph->todayRow() == std::nullopt; }));
    QVERIFY(!chartDescription().contains(QStringLiteral("today")));
}

// São Paulo's clocks went from 23:59:59 on 3 November 2018 straight to 01:00: the next day begins
// an hour after 23:00, and that is when the clock is read again.
void Form1Test::midnightWhereTheClocksSkipIt() {
    if (!QTimeZone("America/Sao_Paulo").isValid())
        QSKIP("no time zone data");
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    const auto restore = qScopeGuard([&zone] {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    });
    m_now = QDateTime(QDate(2018, 11, 3), QTime(23, 0));
    m_form->setClock([this] { return m_now; });
    typeDates("3/15/1960", "1/1/2018", "12/31/2018");
    QTest::keyClick(child<QWidget>("Eday"), Qt::Key_Return);
    auto* midnight = m_form->findChild<QTimer*>(QStringLiteral("midnight"));
    QVERIFY2(std::abs(midnight->remainingTime() - 3600 * 1000) < 5000,
             qPrintable(QString::number(midnight->remainingTime())));
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
