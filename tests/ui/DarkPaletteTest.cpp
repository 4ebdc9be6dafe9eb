// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop palette every window's text stays readable on its background.
#include <functional>
#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include "ChartUiFixture.h"
#include "ShownWindows.h"
#include "platform/ColourContrast.h"
#include "support/NamedControls.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMarkerData.h"
#include "ui/frmSplash.h"
#include "ui/frmSystStatus.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

namespace {

// A desktop's dark scheme: light text on dark faces and fields.
QPalette DarkPalette()
{
    const QColor face(53, 53, 53);
    const QColor field(35, 35, 35);
    QPalette dark;
    // setColor() without a colour group sets the active, inactive and disabled groups alike, so a
    // window that loses activation keeps the same dark colours.
    dark.setColor(QPalette::Window, face);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, field);
    dark.setColor(QPalette::AlternateBase, face);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, field);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // The bevel shades are derived from the face: lighter(150) raises 53 to about 79, and
    // darker(200) halves it to about 26.
    dark.setColor(QPalette::Light, face.lighter(150));
    dark.setColor(QPalette::Midlight, face.lighter(125));
    dark.setColor(QPalette::Mid, face.darker(150));
    dark.setColor(QPalette::Dark, face.darker(200));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// Where a control shows text, in its own coordinates; empty where it shows none.
QRect TextArea(const QWidget *control)
{
    // Leaves out three pixels on each side, so that a frame or focus mark is not measured as if it
    // were text.
    const QRect inner = control->rect().adjusted(3, 3, -3, -3);
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    // Has to come before the general button test: a QCheckBox is also a QAbstractButton and would
    // otherwise be measured with its tick box included.
    if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        if (box->text().isEmpty())
            return QRect();
        // Beside the tick box, which stands out by its own frame.
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return control->rect().adjusted(indicator, 0, 0, 0);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().isEmpty() ? QRect() : inner;
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text().isEmpty() ? QRect() : inner;
    // The 24 pixels taken off the right keep the drop-down arrow out of the measurement.
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText().isEmpty() ? QRect() : inner.adjusted(0, 0, -24, 0);
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText().isEmpty() ? QRect() : text->viewport()->geometry();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
        if (!view->model() || view->model()->rowCount() == 0)
            return QRect();
        // The first row stands for the whole list. visualRect() answers in viewport coordinates,
        // so the result is shifted by the viewport's place in the control and clipped to what is
        // visible.
        const QModelIndex first = view->model()->index(0, 0);
        return view->visualRect(first).translated(view->viewport()->pos()).intersected(view->viewport()->geometry());
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        if (group->title().isEmpty())
            return QRect();
        const QFontMetrics metrics(group->font());
        // A group box draws its title along the top edge, so only a strip there is taken, a little
        // wider and higher than the text itself.
        return QRect(0, 0, metrics.horizontalAdvance(group->title()) + 16, metrics.height() + 2);
    }
    return QRect();
}

// The contrast of the text in area of picture with its background: the
// background is the commonest colour there, the text the colour that stands
// out most from it.
double TextContrast(const QImage &picture, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // With no pixels, as when a control lies wholly outside the picture, there is nothing to
    // judge, and the highest possible ratio lets the place pass.
    if (counts.empty())
        return 21.0;
    // Each colour looked up here is already a key, so counts[] adds nothing to the map while it is
    // being walked. On a tie the colour met first stays.
    QRgb background = counts.begin()->first;
    for (const auto &[colour, count] : counts)
        if (count > counts[background])
            background = colour;
    // A colour against itself gives 1.0, so an area of one single colour, such as text painted in
    // its background's colour, ends at 1.0 and fails the caller's limit.
    double best = 1.0;
    for (const auto &entry : counts)
        best = std::max(best, ContrastRatio(QColor(background), QColor(entry.first)));
    return best;
}

// Every place of window that shows text, by the control's name, with the
// contrast found there.
std::map<QString, double> TextContrasts(QWidget *window)
{
    const QImage picture = window->grab().toImage();
    // The picture is in device pixels while widgets measure in logical ones. At a ratio of 2, an
    // area of 50 x 16 at (10, 20) is read as 100 x 32 at (20, 40).
    const qreal scale = picture.devicePixelRatio();
    auto contrastAt = [&](const QWidget *control, const QRect &area) {
        const QRect place(control->mapTo(window, area.topLeft()) * scale, area.size() * scale);
        return TextContrast(picture, place.intersected(picture.rect()));
    };
    std::map<QString, double> found;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // isVisible() is also false for a child of a hidden parent, so the window must be shown
        // before this is called. Disabled controls are left out of the measurement.
        if (!control->isVisible() || !control->isEnabled())
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        // Menu titles are actions, not child widgets, so they have to be found through the bar and
        // their places asked of it.
        if (const auto *bar = qobject_cast<const QMenuBar *>(control)) {
            for (QAction *item : bar->actions())
                if (item->isVisible() && item->isEnabled() && !bar->actionGeometry(item).isEmpty())
                    found[name + " " + item->text()] =
                        contrastAt(bar, bar->actionGeometry(item).adjusted(2, 2, -2, -2));
            continue;
        }
        // The number of places found so far goes into the key, so that controls sharing a name or
        // known only by class do not overwrite each other's result.
        const QRect area = TextArea(control);
        if (!area.isEmpty())
            found[name + " " + QString::number(found.size())] = contrastAt(control, area);
    }
    return found;
}

// Puts the dark palette under the chart fixture. It is set before the base builds the main window
// and taken away only after the windows are gone, so no window here sees the palette change while
// it is open.
class DarkPalette : public ChartUiTest {
protected:
    void SetUp() override
    {
        previous_ = QApplication::palette();
        // Inside the class the plain name means the class itself, so the function of that name
        // needs the leading colons.
        QApplication::setPalette(::DarkPalette());
        ChartUiTest::SetUp();
    }
    void TearDown() override
    {
        CloseToolWindows();
        ChartUiTest::TearDown();
        QApplication::setPalette(previous_);
    }

private:
    QPalette previous_;
};

// The splash window with both titles rolled fully open.
QWidget *ShownSplash(std::unique_ptr<frmSplash> &splash)
{
    // The caller's pointer owns the window; the plain pointer returned is valid only as long as
    // that one holds it.
    splash = std::make_unique<frmSplash>();
    splash->show();
    auto *blinker = splash->findChild<QTimer *>(QStringLiteral("tmrBlinker"));
    // Drives the title animation by hand instead of waiting for real time. It ends once the
    // blinker timer is running, and after 40 ticks at the latest if that never happens.
    for (int tick = 0; tick < 40 && !(blinker && blinker->isActive()); ++tick)
        splash->tmrTitles_Timer();
    // Stops the timers so that no blink can hide a text between opening the window and taking its
    // picture.
    for (QTimer *timer : splash->findChildren<QTimer *>())
        timer->stop();
    return splash.get();
}

// Opens the windows one after another and demands a contrast of at least 4.5 at each place with
// text, the WCAG AA level for normal-sized text.
TEST_F(DarkPalette, EveryWindowsTextStandsOutFromItsBackground)
{
    // Declared outside the loop because the splash must outlive the function that opens it.
    std::unique_ptr<frmSplash> splash;
    struct Case {
        const char *window;
        std::function<QWidget *()> open;
    };
    const Case cases[] = {
        {"KORVANEX", [this] { return static_cast<QWidget *>(window); }},
        {"splash", [&splash] { return ShownSplash(splash); }},
        {"ABOUT KORVANEX", ShownAbout},
        {"STORED DATA POINTS",
         [] {
             QWidget *points = ShownStoredDataPoints();
             // Gives the window some text, since an empty text box has no area to measure.
             AcquiredPointsWindow().AppendDataPoints(QStringLiteral("LOCATION 1\r\n72.0 F\r\n"));
             return points;
         }},
        {"GRAPH SETTINGS", ShownGraphSettings},
        {"CURSOR DATA",
         [this] {
             ShownCursorData(window);
             MarkerDataWindow().ShowValues(QStringLiteral("72"), QStringLiteral("5"));
             return static_cast<QWidget *>(&MarkerDataWindow());
         }},
        {"PROGRAM PARAMETERS", ShownProgramParameters},
        {"IR-SYSTEM STATUS", ShownSystemStatus},
        {"TEMP BAR", ShownTempBar},
        {"TEMPERATURE BAR SETTINGS", ShownTempBarSettings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *shown = c.open();
        // Lets pending layout and paint events run first, so the picture shows the finished
        // window.
        QApplication::processEvents();
        const std::map<QString, double> contrasts = TextContrasts(shown);
        // Without this a window where no text was found would pass, because the loop below would
        // have nothing to check.
        EXPECT_FALSE(contrasts.empty()) << "the window shows some text";
        for (const auto &[place, contrast] : contrasts)
            EXPECT_GE(contrast, 4.5) << place.toStdString();
        // The main window stays open because later cases, such as the cursor data, still work on
        // it.
        if (shown != window)
            shown->hide();
    }
}

} // namespace
