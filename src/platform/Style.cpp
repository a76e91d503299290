#include "platform/Style.h"

#include "canvas/Kleuren.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace tessar {

namespace {

const QColor& kFocusKleur = kDonkerblauw;
// The indicators and the focus line at the design size (text 13 pixels high).
constexpr int kOntwerpIndicator = 13;

int tekstPixels(const QWidget* widget)
{
    return widget ? QFontInfo(widget->font()).pixelSize() : kOntwerpIndicator;
}

class ToolkitStyle : public QProxyStyle {
public:
    explicit ToolkitStyle(QStyle* base)
        : QProxyStyle(base)
    {
    }

    // Two pixels at the design size, growing with the text.
    static int focusDikte(const QWidget* widget)
    {
        return std::max(2, int(std::lround(tekstPixels(widget) / 6.5)));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            if (widget)
                return std::max(kOntwerpIndicator, tekstPixels(widget));
            break;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            // Room for the focus line between the indicator and the text.
            if (widget)
                return std::max(QProxyStyle::pixelMetric(metric, option, widget), 2 * focusDikte(widget) + 2);
            break;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // Drawn whether the focus came from the keyboard or from the program.
            const int t = focusDikte(widget);
            QRect r = option->rect;
            if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
                // Around the caption, clear of its letters, inside the control.
                r = r.adjusted(-t, -t, t, t).intersected(widget->rect());
            }
            painter->save();
            painter->fillRect(QRect(r.left(), r.top(), r.width(), t), kFocusKleur);
            painter->fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), kFocusKleur);
            painter->fillRect(QRect(r.left(), r.top(), t, r.height()), kFocusKleur);
            painter->fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), kFocusKleur);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion marks a focused push button only by a faint outline.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (control != CC_ToolButton || !(option->state & State_HasFocus)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The glyph of a tool button covers the usual focus rectangle: the mark goes on top.
        if (const auto* knop = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            QStyleOptionToolButton zonder = *knop;
            zonder.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &zonder, painter, widget);
        } else {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(2, 2, -2, -2);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect r = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_PushButtonFocusRect && widget) {
            // Just inside the button's raised edge, clear of its caption and glyph.
            return widget->rect().adjusted(2, 2, -2, -2);
        }
        return r;
    }
};

} // namespace

QStyle* createToolkitStyle() { return new ToolkitStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

} // namespace tessar
