#include "app/window/person_chooser.h"

#include "app/window/date_box.h"
#include "app/words/date_prompts.h"
#include "app/words/person_name.h"
#include "chart/date_text.h"
#include "toolkit/chart_area.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The role the completer matches what is typed against: the name alone, where the list shows
// the name with the date.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int DateRole = Qt::UserRole + 2;

// A chosen person puts their date of birth in the box, not their name.
class DateCompleter final : public QCompleter {
public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(DateRole).toString();
    }
};

bool opensList(const QKeyEvent* key) {
    return key->key() == Qt::Key_Down &&
           (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::AltModifier ||
            key->modifiers() == Qt::KeypadModifier);
}

} // namespace

PersonChooser::PersonChooser(std::unique_ptr<KeptPeople> people, DateBox& birthBox,
                             toolkit::ChartArea& area, const chart::DateText& dates,
                             QWidget& window)
    : QObject(&window)
    , m_people(std::move(people))
    , m_box(birthBox)
    , m_area(area)
    , m_dates(dates)
    , m_window(window) {
    m_keep = new QAction(tr("&Keep This Person…"), this);
    m_keep->setObjectName(QStringLiteral("keepPerson"));
    m_forget = new QAction(tr("Forget &This Person"), this);
    m_forget->setObjectName(QStringLiteral("forgetPerson"));
    connect(m_keep, &QAction::triggered, this, &PersonChooser::keepPerson);
    connect(m_forget, &QAction::triggered, this, &PersonChooser::forgetPerson);
    m_area.addMenuActions({m_keep, m_forget});
    connect(&m_area, &toolkit::ChartArea::menuOpening, this, [this] {
        readPeopleAgain();
        updateActions();
    });
    updateActions();

    // The first letter typed makes the list, and the list takes every later one itself.
    connect(&m_box, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_completer)
            return;
        makeCompleter();
        m_completer->setCompletionPrefix(text);
        if (m_completer->completionCount() > 0)
            m_completer->complete();
    });
    // The box names the person only while it holds the date chosen.
    connect(&m_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_chosenText.isEmpty() && text != m_chosenText) {
            m_chosenText.clear();
            m_box.setNote({});
        }
    });
    m_box.installEventFilter(this);
    m_area.installEventFilter(this);
}

PersonChooser::~PersonChooser() = default;

void PersonChooser::setChart(std::shared_ptr<const chart::ChartModel> chart) {
    m_chart = std::move(chart);
    updateActions();
}

std::optional<QString> PersonChooser::chartPerson(bool readNow) {
    if (!m_chart || !m_chart->drawn() || (!readNow && !m_people->read()))
        return std::nullopt;
    const auto person = m_people->bornAt(m_chart->dates().birth);
    return person ? std::make_optional(person->name) : std::nullopt;
}

void PersonChooser::readPeople() {
    if (m_people->read())
        return;
    m_people->people();
    sayProblem();
    updateActions();
    emit peopleChanged();
}

// Another window or the command line may have kept or forgotten someone since the people were
// read: the menu and the list show them as the disk holds them now.
void PersonChooser::readPeopleAgain() {
    if (!m_people->read()) {
        readPeople();
        return;
    }
    const auto before = m_people->people();
    m_people->reload();
    sayProblem();
    const auto& now = m_people->people();
    const bool same = std::equal(before.begin(), before.end(), now.begin(), now.end(),
                                 [](const KeptPeople::Person& a, const KeptPeople::Person& b) {
                                     return a.name == b.name && a.birth == b.birth;
                                 });
    if (same)
        return;
    fillCompleter();
    updateActions();
    emit peopleChanged();
}

// A database that cannot be read is said once, not at every look at it.
void PersonChooser::sayProblem() {
    const auto& problem = m_people->problem();
    if (problem && !m_problemSaid)
        emit report(*problem);
    m_problemSaid = problem.has_value();
}

bool PersonChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_area && event->type() == QEvent::FocusIn) {
        readPeople();
    } else if (watched == &m_box && event->type() == QEvent::KeyPress &&
               opensList(static_cast<QKeyEvent*>(event)) &&
               !(m_completer && m_completer->popup()->isVisible())) {
        if (m_completer)
            readPeopleAgain();
        makeCompleter();
        // The people whose names hold what the box says, or all of them.
        m_completer->setCompletionPrefix(m_box.text());
        if (m_completer->completionCount() == 0)
            m_completer->setCompletionPrefix({});
        if (m_completer->completionCount() > 0)
            m_completer->complete();
        else
            emit report(tr("No people are kept yet: draw a chart and choose Keep This Person "
                           "in its menu."));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PersonChooser::makeCompleter() {
    if (m_completer)
        return;
    readPeople();
    m_completer = new DateCompleter(new QStandardItemModel(this), this);
    m_completer->setObjectName(QStringLiteral("people"));
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionRole(NameRole);
    m_completer->setMaxVisibleItems(10);
    m_completer->popup()->setObjectName(QStringLiteral("peopleList"));
    // Qt names the list after nothing; a screen reader says this as the list opens.
    m_completer->popup()->setAccessibleName(tr("People kept"));
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &PersonChooser::personChosen);
    fillCompleter();
    m_box.setCompleter(m_completer);
}

void PersonChooser::fillCompleter() {
    if (!m_completer)
        return;
    auto* model = static_cast<QStandardItemModel*>(m_completer->model());
    model->clear();
    for (const KeptPeople::Person& person : m_people->people()) {
        const QString date = dateText(person.birth);
        auto* item = new QStandardItem(
            tr("%1, born %2", "a kept person in the birth box's list: the name, then the date")
                .arg(isolatedName(person.name), date));
        item->setData(person.name, NameRole);
        item->setData(date, DateRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    // The list is as wide as the box unless told otherwise, which cuts a name short of its date;
    // Qt keeps the list to the width of the screen.
    QAbstractItemView* list = m_completer->popup();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model->item(row)->text()));
    const int chrome = 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list) +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) +
                       metrics.averageCharWidth() * 2;
    list->setMinimumWidth(widest + chrome);
}

void PersonChooser::personChosen(const QModelIndex& index) {
    m_chosenText = index.data(DateRole).toString();
    m_box.setNote(tr("The date of birth of %1").arg(isolatedName(index.data(NameRole).toString())));
}

// As the box shows a remembered date; ISO 8601 where the locale cannot write this one.
QString PersonChooser::dateText(chart::DateValue birth) const {
    const QString text = boxText(m_dates, birth);
    return text.isEmpty() ? QString::fromStdString(m_dates.formatGeneral(birth)) : text;
}

void PersonChooser::updateActions() {
    const bool drawn = m_chart && m_chart->drawn();
    m_keep->setEnabled(drawn);
    m_forget->setEnabled(chartPerson(false).has_value());
}

void PersonChooser::keepPerson() {
    if (!m_chart || !m_chart->drawn())
        return;
    const chart::DateValue birth = m_chart->dates().birth;
    const QString date = dateText(birth);
    QInputDialog ask(&m_window);
    ask.setObjectName(QStringLiteral("keepPersonDialog"));
    ask.setWindowTitle(tr("Keep This Person"));
    ask.setLabelText(tr("The name of the person born on %1:").arg(date));
    // Qt makes the label as the text is set, and guesses its format from the text.
    if (auto* label = ask.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    ask.setTextValue(chartPerson(true).value_or(QString()));
    if (ask.exec() != QDialog::Accepted)
        return;
    const auto name = KeptPeople::nameOf(ask.textValue());
    if (!name) {
        emit report(KeptPeople::nameRefusal());
        return;
    }
    if (const auto kept = m_people->named(*name)) {
        if (std::abs(kept->birth - birth) < 0.5 / chart::SecondsPerDay) {
            emit report(tr("%1 is kept already, born on %2.").arg(isolatedName(kept->name), date));
            return;
        }
        QMessageBox replace(QMessageBox::Question, tr("Keep This Person"),
                            tr("%1 is kept with the date of birth %2. Replace it with %3?")
                                .arg(isolatedName(kept->name), dateText(kept->birth), date),
                            QMessageBox::Yes | QMessageBox::No, &m_window);
        replace.setTextFormat(Qt::PlainText);
        if (replace.exec() != QMessageBox::Yes)
            return;
    }
    if (const auto error = m_people->keep({*name, birth})) {
        emit report(*error);
        return;
    }
    fillCompleter();
    updateActions();
    emit peopleChanged();
    emit report(tr("%1 is kept, born on %2.").arg(isolatedName(*name), date));
}

void PersonChooser::forgetPerson() {
    const auto name = chartPerson(true);
    if (!name)
        return;
    if (const auto error = m_people->forget(*name)) {
        emit report(*error);
        return;
    }
    fillCompleter();
    updateActions();
    emit peopleChanged();
    emit report(tr("%1 is forgotten.").arg(isolatedName(*name)));
}

} // namespace app
