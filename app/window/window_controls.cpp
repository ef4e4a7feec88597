#include "app/window/window_controls.h"

#include "app/layout/date_label.h"
#include "app/layout/window_layout.h"
#include "app/window/date_box.h"
#include "app/window/focus_style.h"
#include "app/window/legend_label.h"
#include "app/window/status_line.h"
#include "app/words/cycle_names.h"
#include "app/words/date_prompts.h"
#include "chart/cycle.h"
#include "toolkit/chart_area.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include "app/icons/trivane-16.xpm"
#include "app/icons/trivane-32.xpm"

namespace app {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("WindowControls", source);
}

template <typename Widget> Widget* place(Widget* widget, const WindowLayout::Place& place) {
    widget->setObjectName(place.name);
    widget->setGeometry(place.rect);
    return widget;
}

void setUpWindow(QWidget& window, const QRect& client) {
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Trivane"));
    // From the images compiled in: loading them through the image plugins would first scan
    // every installed image format, a few milliseconds of a start that is otherwise ~70.
    QIcon icon;
    icon.addPixmap(QPixmap(trivane_16));
    icon.addPixmap(QPixmap(trivane_32));
    window.setWindowIcon(icon);
    window.setGeometry(client);
    window.setFixedSize(client.size());
    // Moves over the bare window empty the status line; those over a label or a box arrive there
    // too, passed up from the child, and are told apart by childAt.
    window.setMouseTracking(true);
}

// A box under its caption, which is also the box's name for a screen reader.
DateBox* addDateBox(QWidget& window, const WindowLayout::Place& captionPlace,
                    const QString& caption, const WindowLayout::Place& boxPlace,
                    const QString& hint) {
    auto* label = place(new QLabel(caption, &window), captionPlace);
    label->setIndent(0);
    auto* box = place(new DateBox(hint, &window), boxPlace);
    box->setAccessibleName(caption);
    return box;
}

// The legend's colour and shape are cues for the eye; its description says the same in words,
// for those who cannot tell the colours apart or do not see them.
void addLegend(QWidget& window, const std::array<WindowLayout::Place, 3>& places) {
    const std::array<const char*, chart::Cycles.size()> descriptions{
        QT_TRANSLATE_NOOP("WindowControls",
                          "The red curve with square markers: the 23-day physical cycle"),
        QT_TRANSLATE_NOOP("WindowControls",
                          "The green curve with triangle markers: the 28-day emotional cycle"),
        QT_TRANSLATE_NOOP("WindowControls",
                          "The blue curve with diamond markers: the 33-day cognitive cycle")};
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        auto* legend = place(new LegendLabel(cycleName(i), chart::Cycles[i], &window), places[i]);
        legend->setAccessibleDescription(text(descriptions[i]));
    }
}

void setUpFocus(QWidget& window, const WindowControls& controls,
                const std::vector<QString>& tabOrder) {
    FocusStyle::apply(&window, {controls.birth, controls.start, controls.end, controls.calculate});
    QWidget* previous = nullptr;
    for (const QString& name : tabOrder) {
        auto* next = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    controls.birth->setFocus(Qt::OtherFocusReason);
    controls.birth->selectAll();
}

} // namespace

WindowControls addWindowControls(QWidget& window, const QString& hint) {
    const WindowLayout& layout = windowLayout();
    setUpWindow(window, layout.window);
    WindowControls controls;
    controls.chart = place(new toolkit::ChartArea(&window), layout.chart);
    controls.chart->setAccessibleName(QCoreApplication::translate("WindowControls", "Chart"));
    const auto captions = boxCaptions();
    controls.birth = addDateBox(window, layout.birthCaption, captions[0], layout.birth, hint);
    controls.start = addDateBox(window, layout.startCaption, captions[1], layout.start, hint);
    controls.end = addDateBox(window, layout.endCaption, captions[2], layout.end, hint);
    for (std::size_t i = 0; i < controls.dateLabels.size(); ++i) {
        controls.dateLabels[i] = place(new DateLabel(&window), layout.dateLabels[i]);
        controls.dateLabels[i]->setAccessibleDescription(
            QCoreApplication::translate("WindowControls", "Chart date %1 of %2")
                .arg(i + 1)
                .arg(chart::DateLabelCount));
    }
    addLegend(window, layout.legends);
    controls.calculate =
        place(new QPushButton(QCoreApplication::translate("WindowControls", "Calculate"), &window),
              layout.calculate);
    // Enter on the button presses it by the default button's own rule; Enter anywhere else in
    // the window reaches the window, which presses it too.
    controls.calculate->setDefault(true);
    controls.status = place(new StatusLine(&window), layout.status);
    controls.status->setAccessibleDescription(
        QCoreApplication::translate("WindowControls", "Status line"));
    setUpFocus(window, controls, layout.tabOrder);
    return controls;
}

void fitFont(QWidget& window, const WindowControls& controls, const QStringList& dates,
             const QStringList& statusLines) {
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const auto fitsIn = [&](const QLabel* label, const QStringList& texts) {
            const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
            return metrics.height() <= room.height() &&
                   std::all_of(texts.begin(), texts.end(), [&](const QString& line) {
                       return metrics.horizontalAdvance(line) <= room.width();
                   });
        };
        const auto labels = window.findChildren<QLabel*>();
        return std::all_of(labels.begin(), labels.end(),
                           [&](const QLabel* label) { return fitsIn(label, {label->text()}); }) &&
               fitsIn(controls.dateLabels[0], dates) && fitsIn(controls.status, statusLines);
    };
    QFont font = window.font();
    while (!fits(font) && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    window.setFont(font);
}

} // namespace app
