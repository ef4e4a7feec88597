#include "toolkit/chart_area.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>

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

    bool isValid() const override { return m_area && m_row < m_area->rowCount(); }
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
        return m_area->readout(m_row).value_or(QString());
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_area)
            return {};
        const QPoint topLeft = m_area->mapToGlobal(QPoint(ChartArea::Border, ChartArea::Border));
        return QRect(topLeft + QPoint(0, m_row), QSize(m_area->insideSize().width(), 1));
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

    int childCount() const override { return m_area.readout(0) ? m_area.rowCount() : 0; }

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

QAccessibleInterface* chartAreaAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ChartArea"))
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
    m_imagePainter.end();
    m_drawnArea.update();
}

void ChartArea::paintEvent(QPaintEvent*) {
    ensureImage();
    QPainter painter(this);
    // The frame's colour under everything, then the drawing over it: at a fractional screen
    // scale the frame's edges fall inside device pixels, and a frame drawn as lines leaves the
    // pixels between it and the drawing unpainted.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.drawImage(QPointF(Border, Border), m_image);
    if (!hasFocus())
        return;

    // Over the drawing, never in it: when the focus leaves, the chart shows as it was drawn.
    const QRect inside(QPoint(Border, Border), insideSize());
    const QColor focus = QColor::fromRgb(FocusColour);
    painter.fillRect(QRect(inside.topLeft(), QSize(inside.width(), 1)), focus);
    painter.fillRect(QRect(inside.bottomLeft(), QSize(inside.width(), 1)), focus);
    painter.fillRect(QRect(inside.topLeft(), QSize(1, inside.height())), focus);
    painter.fillRect(QRect(inside.topRight(), QSize(1, inside.height())), focus);
    if (readout(m_row)) {
        const int y = inside.top() + m_row;
        painter.fillRect(QRect(inside.left(), y, MarkerLength, 1), focus);
        painter.fillRect(QRect(inside.right() + 1 - MarkerLength, y, MarkerLength, 1), focus);
    }
}

void ChartArea::mouseMoveEvent(QMouseEvent* event) {
    const double y = event->position().y() - Border;
    emit readoutMoved(y);
    // The keys go on from the row the pointer read.
    const int row = std::clamp(static_cast<int>(std::floor(y)), 0, std::max(0, rowCount() - 1));
    if (row != m_row) {
        m_row = row;
        if (hasFocus())
            update();
    }
}

void ChartArea::keyPressEvent(QKeyEvent* event) {
    // A page is one date label's interval, a twelfth of the rows.
    const int page = std::max(1, static_cast<int>(std::lround(rowCount() / 12.0)));
    int row = m_row;
    switch (event->key()) {
    case Qt::Key_Up:
        row -= 1;
        break;
    case Qt::Key_Down:
        row += 1;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = rowCount() - 1;
        break;
    default:
        // Enter, among others, goes on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    moveReadout(std::clamp(row, 0, std::max(0, rowCount() - 1)));
}

void ChartArea::moveReadout(int row) {
    // Before the first chart there is nothing to read, and the keys do nothing.
    if (!readout(row))
        return;
    m_row = row;
    update();
    emit readoutMoved(row);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

void ChartArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}
