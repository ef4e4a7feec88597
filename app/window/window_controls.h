#pragma once

#include "chart/chart_drawing.h"

#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {
class ChartArea;
}

namespace app {

class DateBox;
class DateLabel;

/// The window's controls, each made where the layout table puts it.
struct WindowControls {
    toolkit::ChartArea* chart = nullptr;
    DateBox* birth = nullptr;
    DateBox* start = nullptr;
    DateBox* end = nullptr;
    std::array<DateLabel*, chart::DateLabelCount> dateLabels{};
    QPushButton* calculate = nullptr;
    QLabel* status = nullptr;
};

/// Makes `window` the program's window, with its title, icon and fixed size, and makes every
/// control in it from the layout table: in the table's places, in the order a screen reader
/// meets them, named for a screen reader, each box opening with `hint`, and Tab visiting them in
/// the table's order. The birth box has the focus, its text selected.
WindowControls addWindowControls(QWidget& window, const QString& hint);

/// The layout is fixed in logical pixels, so the font has to fit it: shrinks the window's font
/// until every label's text fits its label, each of `dates` a date label and each of
/// `statusLines` the status line.
void fitFont(QWidget& window, const WindowControls& controls, const QStringList& dates,
             const QStringList& statusLines);

} // namespace app
