#pragma once

#include "app/store/kept_people.h"
#include "chart/chart_model.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace chart {
class DateText;
}
namespace toolkit {
class ChartArea;
}

class QAction;
class QCompleter;
class QModelIndex;
class QWidget;

namespace app {

class DateBox;

/// The window's ways to the kept people: Keep This Person… and Forget This Person in the chart's
/// menu, and the birth box's list of people, which offers those whose names hold what is typed
/// (or all of them, at Down or Alt+Down) and puts the chosen one's date of birth in the box.
///
/// The people are read the first time one of these needs them, or the chart takes the focus
/// (its description names the person it is drawn for): never while the window starts.
class PersonChooser final : public QObject {
    Q_OBJECT

public:
    /// The box, the area and `dates` must outlive the chooser; dialogs open over `window`.
    PersonChooser(std::unique_ptr<KeptPeople> people, DateBox& birthBox, toolkit::ChartArea& area,
                  const chart::DateText& dates, QWidget& window);
    ~PersonChooser() override;
    Q_DISABLE_COPY_MOVE(PersonChooser)

    /// The chart on the area now.
    void setChart(std::shared_ptr<const chart::ChartModel> chart);
    /// The name of the person the chart is drawn for; nothing when there is no chart or its
    /// birth is nobody's. The people are read first when `readNow`, else only once read.
    std::optional<QString> chartPerson(bool readNow);
    /// The completer of the birth box, once something has asked for it.
    QCompleter* completer() const { return m_completer; }

signals:
    /// A person was kept or forgotten, or the people were first read: the chart may now be drawn
    /// for someone else.
    void peopleChanged();
    /// A sentence for the status line: what was done, or why it was not.
    void report(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readPeople();
    void readPeopleAgain();
    void sayProblem();
    void makeCompleter();
    void fillCompleter();
    void keepPerson();
    void forgetPerson();
    void updateActions();
    void personChosen(const QModelIndex& index);
    QString dateText(chart::DateValue birth) const;

    std::unique_ptr<KeptPeople> m_people;
    DateBox& m_box;
    toolkit::ChartArea& m_area;
    const chart::DateText& m_dates;
    QWidget& m_window;
    std::shared_ptr<const chart::ChartModel> m_chart;
    QAction* m_keep = nullptr;
    QAction* m_forget = nullptr;
    QCompleter* m_completer = nullptr;
    bool m_problemSaid = false;
    QString m_chosenText; ///< the date last put in the box from the list, while it stands there
};

} // namespace app
