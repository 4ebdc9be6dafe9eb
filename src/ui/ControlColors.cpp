// SPDX-License-Identifier: GPL-3.0-or-later
// A control's background and text colours, and the program's 0x00BBGGRR colour values.
#include "ui/ControlColors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

#include "platform/ColourContrast.h"
#include "platform/FocusRing.h"

namespace {

// Where a kind of control paints its background and its text: buttons with
// the button roles, text boxes and lists with the base roles, a menu bar its
// items' captions in the button text on the window colour, everything else
// (labels, frames, windows) with the window roles.
enum class Kind { Button, TextBox, MenuBar, Area };

Kind KindOf(const QWidget *control)
{
    if (qobject_cast<const QMenuBar *>(control))
        return Kind::MenuBar;
    if (qobject_cast<const QAbstractButton *>(control))
        return Kind::Button;
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->isEditable() ? Kind::TextBox : Kind::Button;
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
        qobject_cast<const QTextEdit *>(control) || qobject_cast<const QAbstractSpinBox *>(control) ||
        qobject_cast<const QAbstractItemView *>(control))
        return Kind::TextBox;
    return Kind::Area;
}

// The back and text roles of each kind, in the order of Kind.
struct Roles {
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};
constexpr Roles RolesOfKind[] = {
    {QPalette::Button, QPalette::ButtonText},
    {QPalette::Base, QPalette::Text},
    {QPalette::Window, QPalette::ButtonText},
    {QPalette::Window, QPalette::WindowText},
};

QPalette::ColorRole BackRole(const QWidget *control)
{
    return RolesOfKind[static_cast<int>(KindOf(control))].back;
}

QPalette::ColorRole ForeRole(const QWidget *control)
{
    return RolesOfKind[static_cast<int>(KindOf(control))].fore;
}

// Marks of the colours the program gave a control itself, as against the
// ones that go with them (ColourToGoWith).
constexpr char OwnBackColour[] = "korvanexOwnBackColour";
constexpr char OwnForeColour[] = "korvanexOwnForeColour";

// A colour the program gives is one of a pair: the other half left to the
// desktop's palette would turn unreadable under another scheme (light text
// on a fixed light face). The other half is black or white, whichever
// stands out more against it.
QColor ColourToGoWith(const QColor &colour)
{
    return ContrastRatio(colour, Qt::black) >= ContrastRatio(colour, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void SetRole(QWidget *control, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

// A button given a colour of its own shows exactly that colour: the
// desktop's button face is a light gradient that turns red into pink. Its
// keyboard focus is a ring two pixels wide in black or white, whichever
// stands out more against the face, where the desktop's is a faint line.
class ColouredButtonStyle : public QProxyStyle {
public:
    explicit ColouredButtonStyle(QStyle *base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonBevel) {
            DrawFace(option, painter);
            // The desktop style draws a button's focus with its face.
            if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
                DrawFocusRing(option, painter);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton *>(widget)) {
            if (option->state & State_KeyboardFocusChange)
                DrawFocusRing(option, painter);
            return;
        }
        if (element == PE_PanelButtonCommand || element == PE_PanelButtonTool) {
            DrawFace(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void DrawFace(const QStyleOption *option, QPainter *painter)
    {
        QColor face = option->palette.color(QPalette::Active, QPalette::Button);
        if (!(option->state & State_Enabled))
            face = QColor((face.red() + 192) / 2, (face.green() + 192) / 2, (face.blue() + 192) / 2);
        else if (option->state & (State_Sunken | State_On))
            face = face.darker(125);
        painter->save();
        painter->setPen(face.darker(200));
        painter->setBrush(face);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    static void DrawFocusRing(const QStyleOption *option, QPainter *painter)
    {
        // Inside the face's outline, clear of the caption.
        ::DrawFocusRing(*painter, option->rect.adjusted(2, 2, -2, -2),
                        option->palette.color(QPalette::Active, QPalette::Button));
    }
};

QStyle *ColouredButtons()
{
    static QPointer<QStyle> style;
    if (!style) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        style = new ColouredButtonStyle(base);
        // Lives as long as the application, after every button it paints.
        style->setParent(qApp);
    }
    return style;
}

// Paints the ring around its control on the control's parent, after the
// parent has painted itself, and has it repainted when the focus comes or
// goes or the control moves.
class FocusRingAround : public QObject {
public:
    FocusRingAround(QWidget *control, QWidget *surface) : QObject(control), control_(control), surface_(surface)
    {
        control->installEventFilter(this);
        surface_->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Hide:
                // Where the ring is now and where it was.
                surface_->update();
                break;
            default:
                break;
            }
            return false;
        }
        if (watched == surface_ && event->type() == QEvent::Paint && Shown()) {
            // The surface paints itself first, then the ring goes over it.
            static_cast<QObject *>(surface_)->event(event);
            QPainter painter(surface_);
            // One pixel of the surface between the control and its ring keeps the two apart.
            const int w = FocusRingWidth + 1;
            const QRect place(control_->mapTo(surface_, QPoint(0, 0)), control_->size());
            DrawFocusRing(painter, place.adjusted(-w, -w, w, w), BackColor(surface_));
            return true;
        }
        return false;
    }

private:
    bool Shown() const
    {
        return control_->isVisible() && control_->hasFocus() &&
               control_->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    }

    QWidget *control_;
    QWidget *surface_;
};

} // namespace

void ShowFocusAround(QWidget *control, QWidget *surface)
{
    if (!surface)
        surface = control->parentWidget();
    if (surface && surface->isAncestorOf(control))
        new FocusRingAround(control, surface);
}

QColor ColorFromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t BgrFromColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

void SetBackColor(QWidget *control, const QColor &color)
{
    SetRole(control, BackRole(control), color);
    control->setProperty(OwnBackColour, true);
    // A frame's or window's text colour is also that of the controls on it
    // that have none of their own.
    if (!control->property(OwnForeColour).toBool())
        SetRole(control, ForeRole(control), ColourToGoWith(color));
    switch (KindOf(control)) {
    case Kind::Button:
        if (control->style() != ColouredButtons())
            control->setStyle(ColouredButtons());
        break;
    case Kind::TextBox:
    case Kind::MenuBar:
        // A text box paints its base itself, a menu bar its whole width.
        break;
    case Kind::Area:
        // Without this a label or frame would show its parent's background.
        control->setAutoFillBackground(true);
        break;
    }
}

QColor BackColor(const QWidget *control)
{
    return control->palette().color(BackRole(control));
}

void SetForeColor(QWidget *control, const QColor &color)
{
    SetRole(control, ForeRole(control), color);
    control->setProperty(OwnForeColour, true);
    // A label or frame shows what lies behind it, whose colours are its
    // own; a button or text box paints its own face.
    if (!control->property(OwnBackColour).toBool() && KindOf(control) != Kind::Area)
        SetRole(control, BackRole(control), ColourToGoWith(color));
}

QColor ForeColor(const QWidget *control)
{
    return control->palette().color(ForeRole(control));
}
