/*
 * Lets the base style draw each element, then lays a one-pixel frame over line edits and push
 * buttons that have the keyboard focus. The frame's colour comes from standingOut, given the
 * wished colour and the backgrounds it lies on. One instance serves all the controls passed to
 * apply.
 */
#include "app/window/focus_style.h"

#include "toolkit/contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace app {

using toolkit::standingOut;

namespace {

// A frame one logical pixel wide, filled rather than stroked so that it stays whole and sharp
// at every screen scale.
void drawFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
    painter->fillRect(QRect(rect.topLeft(), QSize(rect.width(), 1)), colour);
    // QRect's bottom and right edges lie inside it: with top 0 and height 10 this row is 9, so the
    // frame stays within rect.
    painter->fillRect(QRect(rect.bottomLeft(), QSize(rect.width(), 1)), colour);
    painter->fillRect(QRect(rect.topLeft(), QSize(1, rect.height())), colour);
    painter->fillRect(QRect(rect.topRight(), QSize(1, rect.height())), colour);
}

} // namespace

// A proxy style owns its base, so it gets a new style of the same name rather than the
// application's own instance.
FocusStyle::FocusStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // In the palette's own colours where they stand out enough, whatever the palette.
    const QPalette& palette = option->palette;
    // One pixel in on each side: a box of 100 by 20 gets a frame of 98 by 18.
    if (element == PE_PanelLineEdit && option->state.testFlag(State_HasFocus))
        drawFrame(painter, option->rect.adjusted(1, 1, -1, -1),
                  standingOut(palette.color(QPalette::Highlight),
                              {palette.color(QPalette::Base), palette.color(QPalette::Window)}));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
        drawFrame(painter, option->rect.adjusted(4, 4, -4, -4),
                  standingOut(option->palette.color(QPalette::ButtonText),
                              {option->palette.color(QPalette::Button)}));
}

void FocusStyle::apply(QWidget* owner, std::initializer_list<QWidget*> controls) {
    auto* style = new FocusStyle;
    // setStyle takes no ownership, so the parent is what deletes the style.
    style->setParent(owner);
    for (QWidget* control : controls)
        control->setStyle(style);
}

} // namespace app
