// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget's mouse, keyboard and focus events, its action map and the zoom it runs.
#include "platform/widgets/ChartWidget.h"

#include <algorithm>

#include <QCursor>
#include <QRubberBand>

#include "platform/ChartActions.h"
#include "platform/Desktop.h"
#include "platform/Failure.h"

namespace {

// The bits add up, so left and right held together give 3. A press or release passes the one
// button that changed and a move passes the held set; buttons other than these three add nothing.
int ButtonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// Shift with Alt gives 5. This is the code for the signals; the action map compares HeldMask
// instead.
int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

// The modifier value a binding is compared with. Alt has no bit here, so holding it does not stop
// a binding from matching.
int HeldMask(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (held & Qt::LeftButton)
        mask |= ChartActions::LeftButtonHeld;
    if (held & Qt::RightButton)
        mask |= ChartActions::RightButtonHeld;
    if (held & Qt::MiddleButton)
        mask |= ChartActions::MiddleButtonHeld;
    if (modifiers & Qt::ShiftModifier)
        mask |= ChartActions::ShiftHeld;
    if (modifiers & Qt::ControlModifier)
        mask |= ChartActions::ControlHeld;
    return mask;
}

// Other buttons give 0, which RunBindings then compares like any other message number.
int PressMessage(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ChartActions::MsgLeftButtonDown;
    case Qt::RightButton:
        return ChartActions::MsgRightButtonDown;
    case Qt::MiddleButton:
        return ChartActions::MsgMiddleButtonDown;
    default:
        return 0;
    }
}

int ReleaseMessage(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ChartActions::MsgLeftButtonUp;
    case Qt::RightButton:
        return ChartActions::MsgRightButtonUp;
    case Qt::MiddleButton:
        return ChartActions::MsgMiddleButtonUp;
    default:
        return 0;
    }
}

int DoubleClickMessage(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ChartActions::MsgLeftButtonDoubleClick;
    case Qt::RightButton:
        return ChartActions::MsgRightButtonDoubleClick;
    case Qt::MiddleButton:
        return ChartActions::MsgMiddleButtonDoubleClick;
    default:
        return 0;
    }
}

// The key code of a key message; -1 for keys that have none.
int KeyCode(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same character codes
    // The F keys are consecutive in Qt, so F1 gives 112 and F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return ChartActions::KeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ChartActions::KeyReturn;
    case Qt::Key_Space:
        return ChartActions::KeySpace;
    case Qt::Key_Backspace:
        return ChartActions::KeyBackspace;
    case Qt::Key_Tab:
        return ChartActions::KeyTab;
    case Qt::Key_Left:
        return ChartActions::KeyLeft;
    case Qt::Key_Up:
        return ChartActions::KeyUp;
    case Qt::Key_Right:
        return ChartActions::KeyRight;
    case Qt::Key_Down:
        return ChartActions::KeyDown;
    case Qt::Key_Delete:
        return ChartActions::KeyDelete;
    default:
        return -1;
    }
}

} // namespace

// With 15 twips to the pixel, for example, pixel 10 is reported as 150.
float ChartWidget::ToTwipsX(double px) const
{
    return static_cast<float>(px * TwipsPerPixelX());
}

float ChartWidget::ToTwipsY(double py) const
{
    return static_cast<float>(py * TwipsPerPixelY());
}

void ChartWidget::RemoveAllActions()
{
    // The map is emptied first, so a ModifyEnd handler called by the cancel below can add new
    // bindings without losing them.
    actions_.clear();
    // Nothing could finish a zoom that is still up.
    if (zooming_)
        RunAction(ChartActions::Cancel, zoomOrigin_);
}

// The order of adding is the order of running, and a binding added twice runs twice. An unknown
// action throws before the map is touched.
void ChartWidget::AddAction(int message, int modifier, int key, int action)
{
    if (!ChartActions::IsKnownAction(action))
        throw Failure(QStringLiteral("Invalid action %1").arg(action));
    actions_.push_back(ChartAction{message, modifier, key, action});
}

// A binding matches on exact equality of all three values: one with modifier 0 does not run while
// Shift is held. The actions are copied out before the first one runs, because a handler that
// clears or extends actions_ would invalidate the loop over it. Actions already copied still run
// after such a change.
bool ChartWidget::RunBindings(int message, int modifier, int key, const QPoint &pos)
{
    // The handlers of the zoom's notifications may change the map meanwhile.
    std::vector<int> toRun;
    for (const ChartAction &binding : actions_) {
        if (binding.message == message && binding.modifier == modifier && binding.key == key)
            toRun.push_back(binding.action);
    }
    for (const int action : toRun)
        RunAction(action, pos);
    // The key events use this to decide whether the base class gets the key.
    return !toRun.empty();
}

// zooming_ guards every step but the start, so a stray update, end or cancel does nothing and
// raises no signal. Starting again during a zoom moves the origin and raises ModifyStart once
// more.
void ChartWidget::RunAction(int action, const QPoint &pos)
{
    switch (action) {
    case ChartActions::ZoomStart:
        zooming_ = true;
        zoomOrigin_ = pos;
        band_->setGeometry(QRect(pos, QSize(1, 1)));
        band_->show();
        emit ModifyStart();
        break;
    case ChartActions::ZoomUpdate:
        // Normalizing allows a drag to the left or upwards; the intersection keeps the rectangle
        // inside the plotting region when the pointer leaves it.
        if (zooming_)
            band_->setGeometry(QRect(zoomOrigin_, pos).normalized().intersected(PlotAreaRect()));
        break;
    case ChartActions::ZoomEnd:
        if (zooming_) {
            // Cleared before any signal goes out, so a handler that calls RemoveAllActions here
            // does not cancel the same zoom and raise a second ModifyEnd.
            zooming_ = false;
            band_->hide();
            const QRect rect = QRect(zoomOrigin_, pos).normalized().intersected(PlotAreaRect());
            emit ModifyProgress();
            ApplyZoom(rect);
            emit ModifyEnd();
        }
        break;
    case ChartActions::Cancel:
        if (zooming_) {
            zooming_ = false;
            band_->hide();
            emit ModifyEnd();
        }
        break;
    default:
        break;
    }
}

// Each side is judged separately: a rectangle 40 pixels wide and 2 high changes the X limits and
// leaves Y alone. One that misses the plotting region is empty and changes nothing, though
// RunAction still raises ModifyEnd.
void ChartWidget::ApplyZoom(const QRect &rect)
{
    constexpr int Smallest = 3;
    const bool zoomX = rect.width() >= Smallest;
    const bool zoomY = rect.height() >= Smallest;
    if (!zoomX && !zoomY)
        return;
    // Up to four limits change below; holding the redraw back makes them one picture. The earlier
    // state is put back at the end, so a caller's own deferral stays in force.
    const bool wasDeferred = chartDeferred_;
    chartDeferred_ = true;
    if (zoomX) {
        // Both edges are converted before either limit is set, since the conversion depends on the
        // axis range that the setters change.
        const double left = xAxis->pixelToCoord(rect.left());
        const double right = xAxis->pixelToCoord(rect.right());
        SetAxisMin(ChartAxis::X, std::min(left, right));
        SetAxisMax(ChartAxis::X, std::max(left, right));
    }
    if (zoomY) {
        // Pixels count downwards while values normally grow upwards, so the top edge usually gives
        // the larger value; min and max put them in order either way.
        const double top = yAxis->pixelToCoord(rect.top());
        const double bottom = yAxis->pixelToCoord(rect.bottom());
        SetAxisMin(ChartAxis::Y, std::min(top, bottom));
        SetAxisMax(ChartAxis::Y, std::max(top, bottom));
    }
    SetChartRedrawDeferred(wasDeferred);
}

void ChartWidget::mousePressEvent(QMouseEvent *event)
{
    // Kept for the key events, which do not carry the mouse buttons themselves.
    heldButtons_ = event->buttons();
    const QPoint pos = event->position().toPoint();
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), ToTwipsX(pos.x()), ToTwipsY(pos.y()));
    // The pressed button is taken out of the mask, so a plain left press matches modifier 0. The
    // base class handler is not called, which keeps QCustomPlot's own dragging and selecting out
    // of it.
    RunBindings(PressMessage(event->button()), HeldMask(event->buttons() & ~event->button(), event->modifiers()), 0,
                pos);
    event->accept();
}

void ChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    heldButtons_ = event->buttons();
    const QPoint pos = event->position().toPoint();
    emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), ToTwipsX(pos.x()), ToTwipsY(pos.y()));
    // Here the held buttons stay in the mask. A zoom by left drag therefore has its start and end
    // bound with modifier 0, but its update with LeftButtonHeld.
    RunBindings(ChartActions::MsgMouseMove, HeldMask(event->buttons(), event->modifiers()), 0, pos);
    event->accept();
}

void ChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    heldButtons_ = event->buttons();
    const QPoint pos = event->position().toPoint();
    RunBindings(ReleaseMessage(event->button()), HeldMask(event->buttons() & ~event->button(), event->modifiers()), 0,
                pos);
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), ToTwipsX(pos.x()), ToTwipsY(pos.y()));
    event->accept();
}

// The second press of a double click is a press as well.
void ChartWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // This raises MouseDown and runs the press bindings before DblClick and the double-click
    // bindings, so a ZoomStart bound to the press runs here too.
    mousePressEvent(event);
    emit DblClick();
    const QPoint pos = event->position().toPoint();
    RunBindings(DoubleClickMessage(event->button()), HeldMask(event->buttons() & ~event->button(), event->modifiers()),
                0, pos);
}

void ChartWidget::wheelEvent(QWheelEvent *event)
{
    // Ignoring the event passes it on to the parent widget and keeps QCustomPlot from zooming with
    // the wheel.
    event->ignore();
}

void ChartWidget::keyPressEvent(QKeyEvent *event)
{
    // A key event has no position, so the actions get the pointer's current one, which may lie
    // outside the chart. A key held down repeats its bindings with each automatic repeat.
    if (!RunBindings(ChartActions::MsgKeyDown, HeldMask(heldButtons_, event->modifiers()), KeyCode(event->key()),
                     mapFromGlobal(QCursor::pos())))
        QCustomPlot::keyPressEvent(event);
}

void ChartWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (!RunBindings(ChartActions::MsgKeyUp, HeldMask(heldButtons_, event->modifiers()), KeyCode(event->key()),
                     mapFromGlobal(QCursor::pos())))
        QCustomPlot::keyReleaseEvent(event);
}

void ChartWidget::focusInEvent(QFocusEvent *event)
{
    // The base class handles the focus change first, so handlers of the signal run after it.
    QCustomPlot::focusInEvent(event);
    emit GotFocus();
}

void ChartWidget::focusOutEvent(QFocusEvent *event)
{
    QCustomPlot::focusOutEvent(event);
    emit LostFocus();
}
