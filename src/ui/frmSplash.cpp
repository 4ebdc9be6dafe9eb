// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window: titles rolling open, then the laser sighting flashing.
#include "ui/frmSplash.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "platform/Desktop.h"
#include "ui/Artwork.h"
#include "ui/DesignNames.h"

namespace {

// Shows a fixed-size start-up window and plays a short animation on it, driven by two timers that
// run one after the other. The first showing starts tmrTitles, which unrolls the main title and
// then the subtitle by raising their heights from zero. When the subtitle is full, that timer
// stops and starts tmrBlinker, which brings up the sight-glass, flashes the beams and dots, and at
// LastBlink hides the window, calls OnFinished and closes. The pictures, beams, dots and frame are
// SplashShape children placed once in the constructor; the timers change only visibility, label
// height and title colour.
const QColor SplashBlue(0, 0, 255);
const QColor TitleYellow(255, 255, 0);
const QColor TitleRed(255, 0, 0);
const QColor LaserRed(255, 0, 0);

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 420;
constexpr int TitleLeft = 20;
constexpr int TitleTop = 18;
// 640 less a margin of 20 on each side leaves 600 pixels.
constexpr int TitleWidth = WindowWidth - 2 * TitleLeft;
constexpr int DotRadius = 4;
constexpr int BeamWidth = 2;

void SetTitleColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Arial bold at about the given size, a little smaller where the title would
// not fit the window's width with the fonts this machine has.
QFont TitleFont(int pointSize, const QString &text)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSize(pointSize);
    // The text must fit in 592 pixels, the label's 600 less 8. Size 8 is the floor: a title still
    // too wide there is left at 8 and cut by the label, so the loop ends whatever font the machine
    // supplies.
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > TitleWidth - 8)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

} // namespace

// Reads the palette role that SetTitleColour writes: red while a title is unrolling, yellow before
// and after.
QColor TitleColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

SplashShape::SplashShape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    // Mouse events pass through the drawings to the window beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Both points are in the parent's coordinates. The rectangle is normalized because the beam may
// run upwards or to the left, and widened by BeamWidth on each side so that the round caps are not
// clipped and a level beam still has some height.
void SplashShape::SetBeam(QPointF from, QPointF to)
{
    from_ = from;
    to_ = to;
    const QRectF span = QRectF(from, to).normalized().adjusted(-BeamWidth, -BeamWidth, BeamWidth, BeamWidth);
    setGeometry(span.toAlignedRect());
}

void SplashShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    switch (kind_) {
    case Kind::Emblem:
        Artwork::PaintEmblem(painter, box);
        break;
    case Kind::Thermometer:
        Artwork::PaintThermometer(painter, box);
        break;
    case Kind::SightGlass:
        Artwork::PaintSightGlass(painter, box);
        break;
    case Kind::Beam:
        painter.setPen(QPen(LaserRed, BeamWidth, Qt::SolidLine, Qt::RoundCap));
        // Taking off pos() turns the parent's coordinates into the widget's own. A beam from (100,
        // 200) to (150, 180) gets a widget at (98, 178) and is drawn from (2, 22) to (52, 2).
        // Moving the widget without SetBeam would shift the clipping but not the line.
        painter.drawLine(from_ - pos(), to_ - pos());
        break;
    case Kind::Dot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(LaserRed);
        // The dot's box is 9 pixels wide; half a pixel off each side leaves a circle of 8, twice
        // DotRadius, with its smoothed edge inside the widget.
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Kind::Frame:
        painter.setPen(QPen(TitleYellow, 2));
        painter.setBrush(Qt::NoBrush);
        // A 2 pixel pen is centred on its path, so an inset of 1 keeps the whole stroke within the
        // widget.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
        break;
    }
}

namespace {

// A plain widget is announced as a part of a window; the splash is a window
// of its own, if one without a title bar.
QAccessibleInterface *SplashAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("frmSplash") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // Null tells Qt to go on to its other factories, so other widgets keep their usual accessible
    // interface.
    return nullptr;
}

} // namespace

frmSplash::frmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The static local installs the factory once per process, however many splash windows are
    // made; the comma expression just gives it a value to hold.
    static const bool announcedAsWindow = (QAccessible::installFactory(SplashAccessible), true);
    Q_UNUSED(announcedAsWindow);
    setFixedSize(WindowWidth, WindowHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, SplashBlue);
    setPalette(palette);
    setAccessibleName(QStringLiteral("KORVANEX"));

    Shape1 = new SplashShape(SplashShape::Kind::Frame, this);
    Shape1->setGeometry(8, 8, WindowWidth - 16, WindowHeight - 16);

    lblMain = new QLabel(QStringLiteral("VARNOSK INFRARED PYROMETER SERIES"), this);
    lblMain->setFont(TitleFont(22, lblMain->text()));
    // Aligned to the top, the text stays in place while the label's height grows, so it is
    // uncovered from above downwards.
    lblMain->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMain->setGeometry(TitleLeft, TitleTop, TitleWidth, TwipsToPixelsY(MainTitleHeight));

    lblMinor = new QLabel(QStringLiteral("Infrared Temperature Measurement And DataLogging Program"), this);
    lblMinor->setFont(TitleFont(14, lblMinor->text()));
    lblMinor->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Placed below the full height of the main title, so the subtitle does not move while the main
    // title is still unrolling.
    lblMinor->setGeometry(TitleLeft, TitleTop + TwipsToPixelsY(MainTitleHeight) + 6, TitleWidth,
                          TwipsToPixelsY(MinorTitleHeight));
    SetTitleColour(lblMain, TitleYellow);
    SetTitleColour(lblMinor, TitleYellow);

    Image1 = new SplashShape(SplashShape::Kind::Emblem, this);
    Image1->setGeometry(28, 112, 116, 116);
    Image1->setAccessibleName(QStringLiteral("KORVANEX emblem"));
    Image2 = new SplashShape(SplashShape::Kind::Thermometer, this);
    Image2->setGeometry(28, 246, 250, 140);
    Image2->setAccessibleName(QStringLiteral("Hand-held infrared thermometer"));
    Image3 = new SplashShape(SplashShape::Kind::SightGlass, this);
    Image3->setGeometry(430, 120, 186, 262);
    Image3->setAccessibleName(QStringLiteral("Furnace sight-glass"));
    // A child hidden explicitly stays hidden when its parent is shown; tmrBlinker_Timer brings it
    // up on its first tick.
    Image3->hide();

    // Six beams from the lens to a circle of six dots around the glass: the
    // thermometer's laser sighting ring marking the spot it measures.
    const QPointF lens = Image2->geometry().topLeft() + Artwork::ThermometerLens(QRectF(QPointF(0, 0), Image2->size()));
    const QRectF glassBox(Image3->geometry());
    const QPointF centre = Artwork::SightGlassCentre(glassBox);
    const double ring = Artwork::SightGlassRadius(glassBox) * 1.2;
    for (int i = 1; i <= 6; ++i) {
        // The dots sit 60 degrees apart. With i = 1 the angle is -90 degrees, which is the top
        // because y grows downwards; i = 4 gives +90 degrees, the bottom, so the order is
        // clockwise.
        const double angle = (i - 1) * M_PI / 3 - M_PI / 2;
        const QPointF spot(centre.x() + ring * std::cos(angle), centre.y() + ring * std::sin(angle));
        shpLaser[i] = new SplashShape(SplashShape::Kind::Beam, this);
        // The beams leave the lens ring a little apart from each other.
        shpLaser[i]->SetBeam(lens + QPointF(0, (i - 3.5) * 1.5), spot);
        shpLaser[i]->hide();
        shpDotCircle[i] = new SplashShape(SplashShape::Kind::Dot, this);
        // The spot is rounded before the radius is taken off, which puts the middle pixel of the
        // box on it: x = 100.6 becomes 101, and the box covers 97 to 105.
        shpDotCircle[i]->setGeometry(static_cast<int>(std::lround(spot.x())) - DotRadius,
                                     static_cast<int>(std::lround(spot.y())) - DotRadius, 2 * DotRadius + 1,
                                     2 * DotRadius + 1);
        shpDotCircle[i]->hide();
    }
    // Children stack in the order they are made, so later beams would cover earlier dots. Raising
    // has to wait until the last beam exists.
    for (int i = 1; i <= 6; ++i)
        shpDotCircle[i]->raise();

    tmrTitles = new QTimer(this);
    tmrTitles->setInterval(100);
    connect(tmrTitles, &QTimer::timeout, this, &frmSplash::tmrTitles_Timer);
    tmrBlinker = new QTimer(this);
    tmrBlinker->setInterval(400);
    connect(tmrBlinker, &QTimer::timeout, this, &frmSplash::tmrBlinker_Timer);
    SetDesignNames({{Shape1, "Shape1"},
                    {lblMain, "lblMain"},
                    {lblMinor, "lblMinor"},
                    {Image1, "Image1"},
                    {Image2, "Image2"},
                    {Image3, "Image3"},
                    {tmrTitles, "tmrTitles"},
                    {tmrBlinker, "tmrBlinker"}});
    for (int i = 1; i <= 6; ++i) {
        shpLaser[i]->setObjectName(ElementName("shpLaser", i));
        shpDotCircle[i]->setObjectName(ElementName("shpDotCircle", i));
    }

    // Must come last, as it collapses the full heights given to the labels above.
    Form_Load();
}

frmSplash::~frmSplash() = default;

void frmSplash::Form_Load()
{
    SetLabelHeight(lblMain, 0);
    SetLabelHeight(lblMinor, 0);
}

void frmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // started_ is not reset, so showing the same window again does not replay the titles.
    if (!started_) {
        started_ = true;
        tmrTitles->start();
    }
}

void frmSplash::SetLabelHeight(QLabel *label, int16_t twips)
{
    label->setFixedHeight(TwipsToPixelsY(twips));
}

// titleFinished_ chooses the title: 0 while the main one unrolls, -1 once it is full. One label
// grows per tick, and the subtitle starts on the tick after the main title is done. A full height
// that is not a multiple of TitleStep is overshot by less than one step.
void frmSplash::tmrTitles_Timer()
{
    if (titleFinished_ == 0) {
        SetTitleColour(lblMain, TitleRed);
        titleHeight_ = static_cast<int16_t>(titleHeight_ + TitleStep);
        SetLabelHeight(lblMain, titleHeight_);
        lblMain->repaint();
        if (titleHeight_ >= MainTitleHeight) {
            SetTitleColour(lblMain, TitleYellow);
            titleFinished_ = -1;
        }
        return;
    }
    subtitleHeight_ = static_cast<int16_t>(subtitleHeight_ + TitleStep);
    SetTitleColour(lblMinor, TitleRed);
    SetLabelHeight(lblMinor, subtitleHeight_);
    lblMinor->repaint();
    if (subtitleHeight_ >= MinorTitleHeight) {
        SetTitleColour(lblMinor, TitleYellow);
        titleHeight_ = 0;
        subtitleHeight_ = 0;
        titleFinished_ = 0;
        // With titleFinished_ back at 0, another tick would unroll the main title again, so the
        // timer has to stop here.
        tmrTitles->stop();
        tmrBlinker->start();
    }
}

void frmSplash::SetLasersVisible(bool visible)
{
    for (int i = 1; i <= 6; ++i)
        shpLaser[i]->setVisible(visible);
    for (int i = 1; i <= 6; ++i)
        shpDotCircle[i]->setVisible(visible);
}

// The first tick only shows the sight-glass. After that odd counts light the lasers and even
// counts put them out, so with a tick every 400 ms the first flash comes at count 3, 1200 ms after
// the timer starts.
void frmSplash::tmrBlinker_Timer()
{
    blinkCount_ = static_cast<int16_t>(blinkCount_ + 1);
    if (blinkCount_ == 1) {
        Image3->show();
        return;
    }
    SetLasersVisible(blinkCount_ % 2 != 0);
    if (blinkCount_ >= LastBlink) {
        blinkCount_ = 0;
        // The timer is stopped before OnFinished, so no further tick arrives if the callback runs
        // an event loop. SetLasersVisible(false) also covers an odd LastBlink, where the line
        // above has just lit the lasers.
        tmrBlinker->stop();
        SetLasersVisible(false);
        hide();
        // The window is already hidden while the callback works. The callback must not delete it
        // outright, because close() still uses it afterwards.
        if (OnFinished)
            OnFinished();
        close();
    }
}
