#pragma once

#include <QProxyStyle>

#include <initializer_list>

namespace app {

/// The desktop's widget style, with the keyboard focus shown by a shape as well as a colour. The
/// default style draws a focused box only in another colour, and the default button exactly as it
/// looks unfocused; here a focused box's frame grows one logical pixel thicker, and a focused
/// button gets a frame around its caption.
class FocusStyle final : public QProxyStyle {
    Q_OBJECT

public:
    FocusStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    /// Gives the controls this style. The style is a child of `owner`, made after the controls,
    /// so that it is deleted after them.
    static void apply(QWidget* owner, std::initializer_list<QWidget*> controls);
};

} // namespace app
