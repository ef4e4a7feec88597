#include "toolkit/chart_area.h"

#include "toolkit/chart_marks.h"
#include "toolkit/contrast.h"

#include "chart/chart_drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>

namespace toolkit {

namespace {

// The readout row's marker: a tick this long at each end of the row, so that it shows where the
// keys are without hiding the curves in the middle of the row.
constexpr int MarkerLength = 12;

// One pixel row of the chart for a screen reader: an item of the list the area is, named by the
// readout at that row. The item a key moves to takes the accessible focus, and a screen reader
// speaks a newly focused item every time, where it would take a changed name for no change.
class RowAccessible final : public QAccessibleInterface {
public:
    RowAccessible(ChartArea* area, int row)
        : m_area(area)
        , m_row(row) {}

    int row() const { return m_row; }

    bool isValid() const override { return !m_area.isNull() && m_row < m_area->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_area ? m_area->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_area.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !m_area)
            return {};
        return m_area->rowName(m_row);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_area)
            return {};
        const QPoint topLeft = m_area->mapToGlobal(QPoint(ChartArea::Border, ChartArea::Border));
        return {topLeft + QPoint(0, m_row), QSize(m_area->insideSize().width(), 1)};
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const ChartArea* area = m_area.data();
        if (area != nullptr && m_row == area->readoutRow()) {
            state.selected = true;
            state.focused = area->hasFocus();
        }
        return state;
    }

private:
    QPointer<ChartArea> m_area;
    int m_row;
};

// The area as a list of its pixel rows: empty while there is no chart to read.
class ChartAreaAccessible final : public QAccessibleWidget {
public:
    explicit ChartAreaAccessible(ChartArea& area)
        : QAccessibleWidget(&area, QAccessible::List)
        , m_area(area) {}

    ~ChartAreaAccessible() override {
        for (const auto& [row, id] : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }
    Q_DISABLE_COPY_MOVE(ChartAreaAccessible)

    int childCount() const override { return m_area.chartDrawn() ? m_area.rowCount() : 0; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Each row keeps one interface, and so one identity on the accessibility bus.
        auto found = m_rows.find(index);
        if (found == m_rows.end()) {
            auto* row = new RowAccessible(&m_area, index);
            found = m_rows.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* row = dynamic_cast<const RowAccessible*>(child))
            return row->row();
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = m_area.mapFromGlobal(QPoint(x, y));
        if (!m_area.rect().contains(local))
            return nullptr;
        return child(local.y() - ChartArea::Border);
    }

    QAccessibleInterface* focusChild() const override {
        if (m_area.hasFocus() && childCount() > 0)
            return child(m_area.readoutRow());
        return nullptr;
    }

private:
    ChartArea& m_area;
    mutable std::map<int, QAccessible::Id> m_rows;
};

// The keys that move the readout, and where each takes it. N alone goes to the next day that
// matters, Shift+N to the previous; with any other modifier it is not the chart's.
std::optional<chart::ReadoutMove> readoutMove(const QKeyEvent& event) {
    using chart::ReadoutMove;
    switch (event.key()) {
    case Qt::Key_Up:
        return ReadoutMove::PreviousRow;
    case Qt::Key_Down:
        return ReadoutMove::NextRow;
    case Qt::Key_PageUp:
        return ReadoutMove::PageUp;
    case Qt::Key_PageDown:
        return ReadoutMove::PageDown;
    case Qt::Key_Home:
        return ReadoutMove::FirstRow;
    case Qt::Key_End:
        return ReadoutMove::LastRow;
    case Qt::Key_T:
        return ReadoutMove::Today;
    case Qt::Key_N: {
        const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier)
            return ReadoutMove::NextEvent;
        if (modifiers == Qt::ShiftModifier)
            return ReadoutMove::PreviousEvent;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QAccessibleInterface* chartAreaAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ChartArea::staticMetaObject.className()))
        return new ChartAreaAccessible(*static_cast<ChartArea*>(object));
    return nullptr;
}

} // namespace

ChartArea::ChartArea(QWidget* parent)
    : QWidget(parent) {
    static const bool accessibleAsList = (QAccessible::installFactory(&chartAreaAccessible), true);
    Q_UNUSED(accessibleAsList);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_copy = addMenuAction(tr("&Copy"), QKeySequence::Copy, &ChartArea::copyRequested);
    m_save = addMenuAction(tr("Save &As…"), QKeySequence::Save, &ChartArea::saveRequested);
    m_print = addMenuAction(tr("&Print…"), QKeySequence::Print, &ChartArea::printRequested);
    setChartActionsEnabled(false);
}

// The shortcuts work while the chart has the focus, and only then: in a date box, Ctrl+C copies
// the box's text.
QAction* ChartArea::addMenuAction(const QString& text, QKeySequence::StandardKey keys,
                                  void (ChartArea::*request)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, request);
    addAction(action);
    return action;
}

void ChartArea::setChartActionsEnabled(bool enabled) {
    for (QAction* action : {m_copy, m_save, m_print})
        action->setEnabled(enabled);
}

// The window's own commands: in the menu and, like the area's, among the widget's actions.
void ChartArea::addMenuActions(const QList<QAction*>& actions) {
    m_windowActions.append(actions);
    addActions(actions);
    if (m_menu) {
        m_menu->addSeparator();
        m_menu->addActions(actions);
    }
}

void ChartArea::setToday(std::optional<chart::DateValue> day) {
    if (day == m_cursor.today())
        return;
    m_cursor.setToday(day);
    update();
}

// From the keyboard, the menu opens at the readout row, where the keys have been reading.
void ChartArea::openMenu(std::optional<QPoint> globalPlace) {
    if (!globalPlace) {
        const int row = chartDrawn() ? m_cursor.row() : 0;
        globalPlace = mapToGlobal(QPoint(Border + MarkerLength, Border + row));
    }
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addActions({m_copy, m_save, m_print});
        for (const QList<QAction*>& group : std::as_const(m_windowActions)) {
            m_menu->addSeparator();
            m_menu->addActions(group);
        }
    }
    emit menuOpening();
    m_menu->popup(*globalPlace);
}

void ChartArea::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        openMenu(std::nullopt);
    else
        openMenu(event->globalPos());
}

QSize ChartArea::insideSize() const {
    return size() - QSize(2 * Border, 2 * Border);
}

void ChartArea::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize inside = insideSize();
    const QSize size(static_cast<int>(std::ceil(inside.width() * ratio)),
                     static_cast<int>(std::ceil(inside.height() * ratio)));
    if (m_image.size() == size && m_image.devicePixelRatio() == ratio)
        return;
    // A new size or screen scale starts a new drawing: the old pixels would not map onto it.
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
}

void ChartArea::setReadout(Readout readout) {
    m_readout = std::move(readout);
}

std::optional<QString> ChartArea::readout(int row) const {
    if (!m_readout)
        return std::nullopt;
    return m_readout(row);
}

ChartArea::ImagePainter::ImagePainter(ChartArea& area)
    : m_drawnArea(area) {
    m_drawnArea.ensureImage();
    m_imagePainter.begin(&m_drawnArea.m_image);
}

ChartArea::Drawing::Drawing(ChartArea& area)
    : ImagePainter(area)
    , PainterSurface(m_imagePainter, QSizeF(area.insideSize()),
                     PenGeometry::forRaster(area.m_image.devicePixelRatio())) {}

ChartArea::Drawing::~Drawing() {
    flush();
    m_imagePainter.end();
    m_drawnArea.update();
}

void ChartArea::setChart(std::shared_ptr<const chart::ChartModel> chart) {
    m_cursor.setChart(std::move(chart));
    update();
}

std::vector<int> ChartArea::labelRows() const {
    return m_cursor.chart().tickRows();
}

QColor ChartArea::tickColour() const {
    return standingOut(palette().color(QPalette::WindowText), {QColor(Qt::white)});
}

void ChartArea::paintEvent(QPaintEvent*) {
    ensureImage();
    QPainter painter(this);
    // The frame's colour under everything, then the drawing over it: at a fractional screen
    // scale the frame's edges fall inside device pixels, and a frame drawn as lines leaves the
    // pixels between it and the drawing unpainted.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.drawImage(QPointF(Border, Border), m_image);

    // The ticks and the focus marks go over the drawing, never into it: the chart stays as it
    // was drawn, and what the image holds is the chart alone.
    const QRect inside(QPoint(Border, Border), insideSize());
    const QColor tick = tickColour();
    chartMarks::paintTicks(painter, inside, labelRows(), tick);
    chartMarks::paintToday(painter, inside, m_cursor.todayRow(), font());
    if (!hasFocus())
        return;

    const QColor focus = QColor::fromRgb(FocusColour);
    painter.fillRect(QRect(inside.topLeft(), QSize(inside.width(), 1)), focus);
    painter.fillRect(QRect(inside.bottomLeft(), QSize(inside.width(), 1)), focus);
    painter.fillRect(QRect(inside.topLeft(), QSize(1, inside.height())), focus);
    painter.fillRect(QRect(inside.topRight(), QSize(1, inside.height())), focus);
    if (chartDrawn()) {
        const int y = inside.top() + m_cursor.row();
        painter.fillRect(QRect(inside.left(), y, MarkerLength, 1), focus);
        painter.fillRect(QRect(inside.right() + 1 - MarkerLength, y, MarkerLength, 1), focus);
    }
}

void ChartArea::mouseMoveEvent(QMouseEvent* event) {
    const double y = pointerRow(event->position().y());
    emit readoutMoved(y);
    // The keys go on from the row the pointer read.
    const int row = static_cast<int>(std::floor(y));
    if (row != m_cursor.row()) {
        m_cursor.pointAt(row);
        if (hasFocus())
            update();
    }
}

double ChartArea::pointerRow(double y) const {
    // A scaled screen reports the pointer as a device position over the ratio, a hair off the
    // logical pixel it stands on, and a pointer dragged out of the area reports far beyond it.
    // The readout takes the row the pointer stands on, within the drawing: it never reads a
    // moment before the start or after the end, and it reads what the keys read there.
    const double row = std::floor(y - Border + 1e-6);
    return std::clamp(row, 0.0, std::max(0.0, rowCount() - 1.0));
}

void ChartArea::keyPressEvent(QKeyEvent* event) {
    // Some platforms turn the Menu key into a context menu event of their own before the key
    // arrives here; the menu opens once all the same.
    if (event->key() == Qt::Key_Menu ||
        event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        if (!m_menu || !m_menu->isVisible())
            openMenu(std::nullopt);
        return;
    }
    const std::optional<chart::ReadoutMove> move = readoutMove(*event);
    if (!move) {
        // Enter, among others, goes on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_cursor.go(*move))
        showReadout();
}

QString ChartArea::rowName(int row) const {
    const QString text = readout(row).value_or(QString());
    const QString note = m_rowNote && !text.isEmpty() ? m_rowNote(row) : QString();
    return note.isEmpty() ? text : tr("%1 — %2", "a chart row's readout, then what happens there")
                                       .arg(text, note);
}

void ChartArea::showReadout(bool announce) {
    // Before the first chart there is nothing to read.
    if (!chartDrawn())
        return;
    const int row = m_cursor.row();
    update();
    emit readoutMoved(row);
    if (announce && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

void ChartArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}

} // namespace toolkit
