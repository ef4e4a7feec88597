#pragma once

#include <QLabel>
#include <QStringList>

namespace chart {
struct StatusWords;
}
namespace toolkit {
class LocaleDateText;
}
namespace toolkit::dates {
class DateOrder;
}

namespace app {

/// The status line at the foot of the window: a label that a screen reader knows as a status bar,
/// the role it reads on request ("where am I") and watches for changes.
class StatusLine final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);
};

/// The widest texts the status line may have to show in a locale: readouts late in the day (a
/// two-digit hour, AM and PM where the locale has them) on the 28th of each month (two-digit
/// days, every month's name or number) with the widest score in all three places, and each box's
/// reason naming such a moment. The window sizes its font on them; the tests hold every language
/// to them.
QStringList widestStatusLines(const toolkit::LocaleDateText& dates, const toolkit::dates::DateOrder& order,
                              const chart::StatusWords& words);

} // namespace app
