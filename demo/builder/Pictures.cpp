/*
 * Renders catalogue pictures as simple vector drawings with QPainter into fixed-size images and
 * writes them to a folder. drawPicture paints a gradient over the whole image in pixel
 * coordinates, then switches the painter to a 400 x 300 canvas with toCanvas. On that canvas it
 * draws a shadow, the item picked by job.drawing, an optional small car for job.body and an
 * optional caption. The helpers (outline, drawWheel, drawBar, drawCar) set pen and brush as state
 * on the one shared painter, so a later shape inherits whatever the last call left unless it sets
 * its own. writePictures empties the target folder, writes one file per job and then the
 * placeholder "dummy", and throws SourceError on any failure.
 */
#include "Pictures.h"

#include "Sources.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace demo {

namespace {

// The screens centre a picture unscaled in a fixed box, at 15 twips a pixel:
// 6000 x 4000 twips (400 x 267 pixels) in the detail panel, 5000 x 3500
// (333 x 233) in the level panel. A picture fills the first; its drawing,
// label and shadow stay inside the middle part the second shows.
constexpr int kWidth = 400, kHeight = 267;
// With integer division the box starts at (34, 17), since (400 - 333 + 1) / 2 = 34 and (267 - 233
// + 1) / 2 = 17. Everything drawn on the canvas lands inside it.
const QRectF kLevelBox((kWidth - 333 + 1) / 2, (kHeight - 233 + 1) / 2, 333, 233); // the panel rounds the half down

// Every drawing is made on a 400 x 300 canvas, scaled and centred into the
// level box less a small margin.
constexpr int W = 400, H = 300;
// In image pixels, taken off each side of the level box before scaling, so the drawing never
// touches the box edge.
constexpr qreal kMargin = 8;

// Must run after the background, which is painted in image pixels, and before any canvas drawing.
// Worked numbers: room is 317 x 217 pixels, so scale = min(317 / 400, 217 / 300) = min(0.79, 0.72)
// = 0.72 and height is the limit. The scaled canvas is about 289 x 217, so the translation is
// (200.5 - 144.7, 133.5 - 108.5) = (55.8, 25), which centres the canvas on the room.
void toCanvas(QPainter &p)
{
    const QRectF room = kLevelBox.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const qreal scale = std::min(room.width() / W, room.height() / H);
    p.translate(room.center() - QPointF(W, H) * scale / 2);
    p.scale(scale, scale);
}

// A default-constructed QColor is invalid, so a job without a colour gets the per-drawing default
// named here, and a job with a colour overrides it.
QColor or_(const QColor &c, const char *fallback) { return c.isValid() ? c : QColor(fallback); }

// The pen is the fill darkened by a factor of 170 with round caps and joins. It sets both pen and
// brush, so every closed shape drawn next is filled and edged until something else changes them.
void outline(QPainter &p, const QColor &fill, qreal width = 3)
{
    p.setPen(QPen(fill.darker(170), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// With a tyre, a near-black disc of radius r is drawn first and the rim covers 0.68 r of it;
// without one the rim fills all of r. Spokes run from 0.25 to 0.9 of the rim radius at even
// angles, and the pen is at least 2 wide, or rr / 9 on large wheels. Example: r = 115 gives rr =
// 78.2 and spokes about 8.7 wide. Zero spokes simply draws none. The painter is left with the
// hub's pen and brush.
void drawWheel(QPainter &p, QPointF c, qreal r, const QColor &rim, int spokes, bool tyre = true)
{
    if (tyre) {
        outline(p, QColor("#1e1e1e"), 2);
        p.drawEllipse(c, r, r);
    }
    const qreal rr = tyre ? r * 0.68 : r;
    outline(p, rim, 2);
    p.drawEllipse(c, rr, rr);
    p.setPen(QPen(rim.darker(160), qMax<qreal>(2, rr / 9), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < spokes; ++i) {
        const qreal a = 2 * M_PI * i / spokes;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * rr * 0.25, c + QPointF(std::cos(a), std::sin(a)) * rr * 0.9);
    }
    outline(p, rim.lighter(120), 2);
    p.drawEllipse(c, rr * 0.2, rr * 0.2);
}

// A side view of a car of the given body, fitted into box.
void drawCar(QPainter &p, const QRectF &box, const QString &body, const QColor &colour)
{
    // Shapes are laid out in a local 300 x 130 space that is stretched to box with separate x and
    // y factors, so a box of another aspect distorts the car. save and restore keep this transform
    // from leaking into the caller.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 300.0, box.height() / 130.0);
    // van covers bodies starting with "van" and "minibus". tall adds every body starting with
    // "suv", including "suvcoupe". Tall bodies sit higher off the ground: bottom is 88 against 92,
    // and roof is 10 for vans, 26 for other tall bodies and 36 otherwise.
    const bool van = body.startsWith(QLatin1String("van")) || body == QLatin1String("minibus");
    const bool tall = body.startsWith(QLatin1String("suv")) || van;
    const qreal ground = 112, bottom = tall ? 88 : 92;
    const qreal roof = van ? 10 : tall ? 26 : 36;
    QPainterPath path;
    // Only "vanlong" and "hatch3" change the length. Any other string, including an empty or
    // unknown one, takes the default 275 and, unless it is a van, the generic roof and tail below.
    const qreal len = body == QLatin1String("vanlong") ? 290 : body == QLatin1String("hatch3") ? 240 : 275;
    path.moveTo(8, bottom);
    path.lineTo(8, bottom - 26);
    if (van) {
        path.lineTo(30, roof + 22);
        path.lineTo(50, roof);
        path.lineTo(len, roof);
        path.lineTo(len, bottom);
    } else {
        // roofEnd decides where the roof stops. With len = 275 it is 253 for estate and suv, 195
        // for saloon, coupe and convertible, and 230 for everything else. A convertible skips the
        // roof and runs along the belt line at bottom - 36 instead.
        const bool saloon = body == QLatin1String("saloon") || body == QLatin1String("coupe") || body == QLatin1String("convertible");
        const bool estate = body == QLatin1String("estate") || body == QLatin1String("suv");
        path.lineTo(60, bottom - 34);
        path.lineTo(95, roof);
        const qreal roofEnd = estate ? len - 22 : saloon ? len - 80 : len - 45;
        if (body == QLatin1String("convertible")) {
            path.lineTo(100, bottom - 36);
            path.lineTo(len - 60, bottom - 36);
        } else {
            path.lineTo(roofEnd, roof);
        }
        // The tail shape: saloons get a stepped boot, "suvcoupe" a sloping back, and all other
        // bodies a near-vertical rear. Each case ends at the last point before the path closes
        // down to bottom.
        if (saloon)
            path.lineTo(len - 40, bottom - 34), path.lineTo(len, bottom - 30);
        else if (body == QLatin1String("suvcoupe"))
            path.lineTo(len - 8, bottom - 30);
        else
            path.lineTo(len - 4, bottom - 34);
        path.lineTo(len, bottom);
    }
    path.closeSubpath();
    outline(p, colour, 2.5);
    p.drawPath(path);
    // windows
    p.setPen(Qt::NoPen);
    // Glass is semi-transparent light blue with no pen. Vans get one square window behind the cab,
    // convertibles get none, and every other body gets one polygon across the cabin.
    p.setBrush(QColor(200, 225, 240, 220));
    if (van)
        p.drawRect(QRectF(40, roof + 8, 40, 24));
    else if (body != QLatin1String("convertible"))
        p.drawPolygon(QPolygonF{QPointF(70, bottom - 36), QPointF(100, roof + 6), QPointF(len - 60, roof + 6), QPointF(len - 50, bottom - 36)});
    const qreal wr = tall ? 21 : 19;
    drawWheel(p, QPointF(62, ground - wr), wr, QColor("#b8bcc2"), 5);
    drawWheel(p, QPointF(len - 52, ground - wr), wr, QColor("#b8bcc2"), 5);
    p.restore();
}

// A rounded bar from x0 to x1 at top y with height h, filled with c and edged by outline. The
// caller keeps x1 above x0.
void drawBar(QPainter &p, qreal y, qreal x0, qreal x1, const QColor &c, qreal h = 14)
{
    outline(p, c, 2);
    p.drawRoundedRect(QRectF(x0, y, x1 - x0, h), 5, 5);
}

// Picks the drawing by exact, case-sensitive name in job.drawing. Names listed together share one
// base drawing and differ in details. variant feeds small variations through modulo or division,
// such as counts, sizes or pin numbers, so one drawing name yields several distinct pictures. All
// coordinates are on the 400 x 300 canvas. An unknown name throws SourceError that names the
// picture file.
void drawItem(QPainter &p, const PictureJob &job)
{
    const QString &k = job.drawing;
    const int v = job.variant;
    const QColor c = job.colour;
    auto is = [&](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (k == QLatin1String(n))
                return true;
        return false;
    };
    if (is({"car"})) {
        drawCar(p, QRectF(30, 60, 340, 160), job.body, or_(c, "#888888"));
    } else if (is({"allcars"})) {
        drawCar(p, QRectF(20, 30, 200, 90), QStringLiteral("hatch5"), QColor("#c0392b"));
        drawCar(p, QRectF(180, 80, 200, 90), QStringLiteral("suv"), QColor("#27825a"));
        drawCar(p, QRectF(60, 150, 220, 100), QStringLiteral("estate"), QColor("#2e6fb0"));
    } else if (is({"transport", "roofbar", "roofbasket", "ladder"})) {
        drawCar(p, QRectF(60, 120, 280, 125), QStringLiteral("estate"), QColor("#9aa3ad"));
        const QColor bar = or_(c, "#2b2b2b");
        drawBar(p, 118, 120, 320, bar, 10);
        drawBar(p, 100, 100, 300, bar, 10);
        if (k == QLatin1String("roofbasket")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#333"), 4));
            p.drawRect(QRectF(115, 70, 190, 38));
            for (int x = 135; x < 305; x += 20)
                p.drawLine(x, 70, x, 108);
        } else if (k == QLatin1String("ladder")) {
            p.setPen(QPen(QColor("#b07a2a"), 5));
            p.drawLine(70, 84, 340, 84);
            p.drawLine(70, 98, 340, 98);
            for (int x = 80; x < 340; x += 22)
                p.drawLine(x, 84, x, 98);
        }
        if (k == QLatin1String("transport")) {
            outline(p, QColor("#2f6f9f"));
            p.drawRoundedRect(QRectF(110, 40, 200, 55), 28, 28);
        }
    } else if (is({"roofbox", "roofbag"})) {
        drawCar(p, QRectF(60, 130, 280, 120), QStringLiteral("hatch5"), QColor("#9aa3ad"));
        outline(p, or_(c, "#222222"));
        if (k == QLatin1String("roofbox"))
            p.drawRoundedRect(QRectF(90 - v % 3 * 4, 70, 230 + v % 3 * 8, 60), 30, 30);
        else
            p.drawRoundedRect(QRectF(110, 82, 180, 50), 10, 10);
        p.setPen(QPen(or_(c, "#222222").lighter(200), 3));
        p.drawLine(120, 100, 290, 100);
    } else if (is({"bike", "bikerear"})) {
        if (k == QLatin1String("bikerear"))
            drawCar(p, QRectF(150, 120, 230, 110), QStringLiteral("hatch5"), QColor("#9aa3ad"));
        const QColor frame = or_(c, "#c0392b");
        // "bikerear" puts 2 or 3 bikes (2 + v % 2) beside a car. Each bike is offset 28 right and
        // 6 down from the previous one, and every bike after the first has a darker frame. Plain
        // "bike" draws one bike with no car.
        const int bikes = k == QLatin1String("bikerear") ? 2 + v % 2 : 1;
        for (int b = 0; b < bikes; ++b) {
            const qreal ox = 40 + b * 28, oy = 120 + b * 6;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#222"), 5));
            p.drawEllipse(QPointF(ox + 40, oy + 70), 36, 36);
            p.drawEllipse(QPointF(ox + 150, oy + 70), 36, 36);
            p.setPen(QPen(b ? frame.darker(130) : frame, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(ox + 40, oy + 70), QPointF(ox + 85, oy + 20), QPointF(ox + 130, oy + 20), QPointF(ox + 150, oy + 70)});
            p.drawLine(QPointF(ox + 85, oy + 20), QPointF(ox + 95, oy + 70));
            p.drawLine(QPointF(ox + 95, oy + 70), QPointF(ox + 40, oy + 70));
            p.drawLine(QPointF(ox + 95, oy + 70), QPointF(ox + 130, oy + 20));
        }
    } else if (is({"ski", "skibag"})) {
        const QColor sc = or_(c, "#1f4e9a");
        if (k == QLatin1String("skibag")) {
            outline(p, sc);
            p.drawRoundedRect(QRectF(40, 120, 320, 60), 28, 28);
            p.setPen(QPen(sc.lighter(160), 3));
            p.drawLine(70, 150, 330, 150);
        } else {
            // Four boards in alternating colours, then two tall bars (height 120) drawn across
            // them in the job colour.
            for (int i = 0; i < 4; ++i) {
                outline(p, i % 2 ? QColor("#e67e22") : QColor("#16a085"), 2);
                p.drawRoundedRect(QRectF(50, 95 + i * 22, 300, 12), 6, 6);
            }
            drawBar(p, 80, 120, 150, sc, 120);
            drawBar(p, 80, 250, 280, sc, 120);
        }
    } else if (is({"towbar", "towacc", "towcap", "towrope"})) {
        // Four concentric rings, each 18 wider and 14 taller in radius than the last.
        if (k == QLatin1String("towrope")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#e67e22"), 8));
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(200, 150), 40 + i * 18, 30 + i * 14);
        } else {
            outline(p, QColor("#2b2b2b"));
            // A closed outline of the tow neck running right and curving up to the ball mount. The
            // ball at (290, 105) takes the job colour only for "towcap". "towbar" and "towacc"
            // also get a mounting plate at the left.
            QPainterPath neck;
            neck.moveTo(60, 200);
            neck.lineTo(220, 200);
            neck.cubicTo(270, 200, 280, 160, 280, 130);
            neck.lineTo(300, 130);
            neck.cubicTo(300, 175, 280, 225, 220, 225);
            neck.lineTo(60, 225);
            neck.closeSubpath();
            p.drawPath(neck);
            outline(p, k == QLatin1String("towcap") ? or_(c, "#b3202a") : QColor("#444444"));
            p.drawEllipse(QPointF(290, 105), 30, 30);
            if (k != QLatin1String("towcap"))
                drawBar(p, 230, 40, 120, QColor("#555555"), 28);
        }
    } else if (is({"interior", "floormat", "rubbermat", "bootliner", "seatback"})) {
        const QColor mc = or_(c, k == QLatin1String("rubbermat") ? "#1c1c1e" : "#3b3f44");
        // "bootliner" draws one large mat. The other names draw 2 or 3 mats (2 + v % 2), 110
        // apart, with every second mat set 20 lower.
        const int mats = k == QLatin1String("bootliner") ? 1 : 2 + v % 2;
        for (int i = 0; i < mats; ++i) {
            // outline is reset on every pass because the rib pen below replaces it.
            outline(p, mc, 3);
            QRectF r = mats == 1 ? QRectF(70, 60, 260, 190) : QRectF(40 + i * 110, 70 + (i % 2) * 20, 100, 160);
            p.drawRoundedRect(r, 18, 18);
            p.setPen(QPen(mc.lighter(k == QLatin1String("rubbermat") ? 220 : 150), 3));
            // Ribs run every 18 from 20 below the top to 15 above the bottom. For a mat from 70 to
            // 230 this gives 7 ribs, at 90 through 198.
            for (qreal y = r.top() + 20; y < r.bottom() - 15; y += 18)
                p.drawLine(QPointF(r.left() + 15, y), QPointF(r.right() - 15, y));
        }
        if (k == QLatin1String("interior")) {
            outline(p, QColor("#8a5a3c"));
            p.drawRoundedRect(QRectF(260, 40, 100, 120), 20, 20);
        }
    } else if (is({"seat", "childseat", "booster"})) {
        const QColor sc = or_(c, "#3b3f44");
        outline(p, sc);
        // A booster is only the seat cushion, with no backrest.
        if (k != QLatin1String("booster"))
            p.drawRoundedRect(QRectF(150, 30, 110, 170), 30, 30);
        p.drawRoundedRect(QRectF(130, 190, 170, 55), 20, 20);
        if (k == QLatin1String("childseat")) {
            outline(p, sc.lighter(150));
            p.drawRoundedRect(QRectF(130, 60, 30, 130), 12, 12);
            p.drawRoundedRect(QRectF(250, 60, 30, 130), 12, 12);
        } else if (k == QLatin1String("seat")) {
            outline(p, sc);
            p.drawRoundedRect(QRectF(170, 0, 70, 34), 12, 12);
        }
    } else if (is({"sunblind"})) {
        outline(p, QColor("#9aa3ad"));
        p.drawPolygon(QPolygonF{QPointF(60, 230), QPointF(110, 70), QPointF(330, 70), QPointF(350, 230)});
        p.setBrush(QBrush(QColor(30, 30, 30, 190), Qt::Dense4Pattern));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{QPointF(80, 215), QPointF(120, 85), QPointF(320, 85), QPointF(335, 215)});
    } else if (is({"organizer", "coolbox", "net", "firstaid"})) {
        // The default colour depends on the item, and the job colour overrides it.
        const QColor bc = or_(c, k == QLatin1String("firstaid") ? "#c0392b" : k == QLatin1String("coolbox") ? "#2e6fb0" : "#2b2b2b");
        outline(p, bc);
        if (k == QLatin1String("net")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(bc, 3));
            // Slanted strands every 28 across, each leaning 20 to the right over its height, are
            // crossed by horizontal strands every 26.
            for (int x = 60; x <= 340; x += 28)
                p.drawLine(x, 70, x + 20, 230);
            for (int y = 70; y <= 230; y += 26)
                p.drawLine(60, y, 360, y);
        } else {
            p.drawRoundedRect(QRectF(80, 90, 240, 150), 16, 16);
            if (k == QLatin1String("coolbox")) {
                outline(p, QColor("#f4f4f2"));
                p.drawRoundedRect(QRectF(70, 70, 260, 35), 10, 10);
            } else if (k == QLatin1String("firstaid")) {
                p.setBrush(Qt::white);
                p.setPen(Qt::NoPen);
                p.drawRect(QRectF(185, 125, 30, 80));
                p.drawRect(QRectF(160, 150, 80, 30));
            } else {
                p.setPen(QPen(bc.lighter(180), 3));
                p.drawLine(160, 95, 160, 235);
                p.drawLine(240, 95, 240, 235);
            }
        }
    } else if (is({"wheel", "winterwheel", "hubcap"})) {
        const QColor rim = or_(c, k == QLatin1String("winterwheel") ? "#8a8d91" : "#c3c7cc");
        // A hubcap always has 12 spokes and no tyre. Other wheels take 5 + (v / 100) % 6, that is
        // 5 to 10 spokes; for example v = 342 gives 3 % 6 = 3, so 8 spokes.
        const int spokes = k == QLatin1String("hubcap") ? 12 : 5 + (v / 100) % 6;
        drawWheel(p, QPointF(200, 150), 115, rim, spokes, k != QLatin1String("hubcap"));
        if (k == QLatin1String("winterwheel")) {
            p.setPen(QPen(QColor("#ffffff"), 4));
            // Three white lines through (330, 50) at 0, 60 and 120 degrees form a star mark.
            for (int i = 0; i < 3; ++i) {
                const QPointF s(330, 50);
                const qreal a = M_PI * i / 3;
                p.drawLine(s - QPointF(std::cos(a), std::sin(a)) * 26, s + QPointF(std::cos(a), std::sin(a)) * 26);
            }
        }
    } else if (is({"snowchain", "snowsock"})) {
        drawWheel(p, QPointF(200, 150), 110, QColor("#8a8d91"), 5);
        if (k == QLatin1String("snowchain")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#c3c7cc"), 5));
            // Ten small ellipses spaced evenly on a circle of radius 100 around the wheel centre.
            for (int i = 0; i < 10; ++i) {
                const qreal a = 2 * M_PI * i / 10;
                p.drawEllipse(QPointF(200, 150) + QPointF(std::cos(a), std::sin(a)) * 100, 12, 8);
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 60, 120, 200));
            // Qt gives angles in sixteenths of a degree, counter-clockwise from three o'clock, so
            // 0 to 180 * 16 covers the upper half of the wheel.
            p.drawPie(QRectF(85, 35, 230, 230), 0, 180 * 16);
        }
    } else if (is({"bolt", "lockbolt"})) {
        const QColor bc = or_(c, "#c3c7cc");
        // There are 2 to 4 bolts (2 + v % 3), 80 apart. outline is set again for each bolt because
        // the thread pen replaces it at the end of the previous pass.
        for (int i = 0; i < 2 + v % 3; ++i) {
            const qreal x = 90 + i * 80;
            outline(p, bc);
            p.drawPolygon(QPolygonF{QPointF(x, 90), QPointF(x + 50, 90), QPointF(x + 60, 120), QPointF(x - 10, 120)});
            p.drawRect(QRectF(x + 10, 120, 30, 110));
            p.setPen(QPen(bc.darker(150), 2));
            for (int y = 135; y < 230; y += 10)
                p.drawLine(QPointF(x + 10, y), QPointF(x + 40, y + 5));
        }
        if (k == QLatin1String("lockbolt")) {
            outline(p, QColor("#d4a017"));
            p.drawEllipse(QPointF(330, 70), 28, 28);
        }
    } else if (is({"tyrebag", "wheelstand"})) {
        if (k == QLatin1String("wheelstand")) {
            p.setPen(QPen(QColor("#444"), 8));
            p.drawLine(200, 40, 200, 260);
            p.drawLine(140, 260, 260, 260);
            // Three wheels of radius 45, 60 apart, hang on one upright.
            for (int i = 0; i < 3; ++i)
                drawWheel(p, QPointF(200, 80 + i * 60), 45, QColor("#8a8d91"), 5);
        } else {
            for (int i = 0; i < 2; ++i) {
                outline(p, QColor("#2b2b2b"));
                p.drawEllipse(QPointF(150 + i * 100, 160), 90, 90);
                outline(p, QColor("#555555"), 2);
                p.drawEllipse(QPointF(150 + i * 100, 160), 30, 30);
            }
        }
    } else if (is({"exterior", "mudflap", "spoiler", "frontlip", "sidestep", "sillguard", "doorguard", "trim"})) {
        // Only "sidestep" uses the taller suv body. "exterior" falls through to the final branch
        // and gets a green circle instead of a part.
        const QString body = k == QLatin1String("sidestep") ? QStringLiteral("suv") : QStringLiteral("hatch5");
        drawCar(p, QRectF(40, 60, 320, 160), body, QColor("#c3c7cc"));
        const QColor ac = or_(c, "#1c1c1e");
        outline(p, ac);
        if (k == QLatin1String("mudflap")) {
            p.drawRect(QRectF(100, 175, 16, 36));
            p.drawRect(QRectF(315, 175, 16, 36));
        } else if (k == QLatin1String("spoiler")) {
            p.drawRoundedRect(QRectF(250, 92, 70, 14), 6, 6);
        } else if (k == QLatin1String("frontlip")) {
            p.drawRoundedRect(QRectF(44, 200, 70, 10), 4, 4);
        } else if (k == QLatin1String("sidestep")) {
            p.drawRoundedRect(QRectF(120, 200, 180, 12), 5, 5);
        } else if (k == QLatin1String("sillguard")) {
            p.drawRect(QRectF(330, 160, 14, 40));
        } else if (k == QLatin1String("trim")) {
            outline(p, or_(c, "#dfe3e8"), 2);
            p.drawRoundedRect(QRectF(90, 160, 220, 6), 3, 3);
        } else if (k == QLatin1String("doorguard")) {
            p.drawRect(QRectF(170, 120, 6, 70));
            p.drawRect(QRectF(250, 120, 6, 70));
        } else {
            outline(p, QColor("#3f7f4f"));
            p.drawEllipse(QPointF(330, 60), 30, 30);
        }
    } else if (is({"care"})) {
        // Colour comes from the parity of the variant alone, and the job colour is not used.
        const QColor bc = v % 2 ? QColor("#2e86c1") : QColor("#27ae60");
        outline(p, bc);
        p.drawRoundedRect(QRectF(150, 80, 100, 170), 20, 20);
        p.drawRect(QRectF(180, 50, 40, 30));
        outline(p, QColor("#f4f4f2"), 1);
        p.drawRect(QRectF(165, 130, 70, 60));
    } else if (is({"electric", "parksensor", "camera", "dashcam"})) {
        if (k == QLatin1String("parksensor") || k == QLatin1String("electric")) {
            drawCar(p, QRectF(20, 90, 260, 130), QStringLiteral("hatch5"), QColor("#9aa3ad"));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i) {
                p.setPen(QPen(i == 0 ? QColor("#27ae60") : i == 1 ? QColor("#f1c40f") : QColor("#c0392b"), 6));
                // Three arcs on the right side of the car, from -60 to +60 degrees. Step i places
                // the rect at x = 250 + 15 i and y = 110 - 20 i with size (60 + 30 i) x (90 + 40
                // i), so all three are centred at height 155 and each reaches further right.
                p.drawArc(QRectF(250 - i * 5 + i * 20, 110 - i * 20, 60 + i * 30, 90 + i * 40), -60 * 16, 120 * 16);
            }
        } else {
            outline(p, QColor("#1c1c1e"));
            p.drawRoundedRect(QRectF(110, 90, 180, 120), 18, 18);
            outline(p, QColor("#3b3f44"));
            p.drawEllipse(QPointF(200, 150), 45, 45);
            outline(p, QColor("#1f4e9a"), 2);
            p.drawEllipse(QPointF(200, 150), 22, 22);
        }
    } else if (is({"socket", "adapter", "jumplead"})) {
        if (k == QLatin1String("jumplead")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#c0392b"), 8));
            p.drawArc(QRectF(60, 60, 280, 200), 0, 180 * 16);
            p.setPen(QPen(QColor("#1c1c1e"), 8));
            p.drawArc(QRectF(80, 80, 240, 170), 0, 180 * 16);
            outline(p, QColor("#c0392b"));
            p.drawRect(QRectF(40, 160, 40, 70));
            outline(p, QColor("#1c1c1e"));
            p.drawRect(QRectF(320, 160, 40, 70));
        } else {
            // An adapter always shows 7 pins. A socket shows 13 when (v / 100) is odd and 7
            // otherwise. Pins alternate between radius 35 and 55, and the cable's end drops by v %
            // 40.
            const int pins = k == QLatin1String("adapter") ? 7 : (v / 100) % 2 ? 13 : 7;
            outline(p, QColor("#2b2b2b"));
            p.drawEllipse(QPointF(180, 150), 85, 85);
            p.setBrush(QColor("#d4a017"));
            p.setPen(Qt::NoPen);
            for (int i = 0; i < pins; ++i) {
                const qreal a = 2 * M_PI * i / pins;
                const qreal rr = i % 2 ? 55 : 35;
                p.drawEllipse(QPointF(180, 150) + QPointF(std::cos(a), std::sin(a)) * rr, 7, 7);
            }
            p.setPen(QPen(QColor("#1c1c1e"), 10));
            p.drawLine(265, 150, 370, 150 + v % 40);
        }
    } else if (is({"phone", "charger"})) {
        outline(p, QColor("#1c1c1e"));
        p.drawRoundedRect(QRectF(150, 50, 100, 190), 16, 16);
        p.setBrush(QColor("#1f4e9a").lighter(150));
        p.drawRoundedRect(QRectF(160, 65, 80, 150), 6, 6);
        if (k == QLatin1String("charger")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#16a0a8"), 5));
            // Three widening arcs under the phone, from 200 degrees spanning 140, cover the lower
            // side of each ellipse.
            for (int i = 1; i <= 3; ++i)
                p.drawArc(QRectF(200 - 30 * i, 245 - 12 * i, 60 * i, 24 * i), 200 * 16, 140 * 16);
        } else {
            outline(p, or_(c, "#555555"));
            p.drawRect(QRectF(120, 120, 30, 40));
            p.drawRect(QRectF(250, 120, 30, 40));
        }
    } else if (is({"lamp", "spotlight"})) {
        const QColor glow("#f7dc6f");
        // The glow fades to full transparency at radius 140, so the ellipse behind the lamp has no
        // hard edge.
        QRadialGradient g(QPointF(200, 140), 140);
        g.setColorAt(0, glow);
        g.setColorAt(1, QColor(247, 220, 111, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(200, 140), 140, 110);
        outline(p, QColor("#2b2b2b"));
        if (k == QLatin1String("spotlight")) {
            p.drawEllipse(QPointF(140, 150), 55, 55);
            p.drawEllipse(QPointF(260, 150), 55, 55);
            p.setBrush(QColor("#fdfefe"));
            p.drawEllipse(QPointF(140, 150), 35, 35);
            p.drawEllipse(QPointF(260, 150), 35, 35);
        } else {
            p.drawRoundedRect(QRectF(120, 120, 160, 50), 20, 20);
            p.setBrush(QColor("#fdfefe"));
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(150 + i * 33, 145), 10, 10);
        }
    } else if (is({"dogguard"})) {
        drawCar(p, QRectF(40, 90, 320, 150), QStringLiteral("estate"), QColor("#c3c7cc"));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor("#2b2b2b"), 4));
        p.drawRect(QRectF(215, 40, 70, 130));
        for (int x = 229; x < 285; x += 14)
            p.drawLine(x, 40, x, 170);
        for (int y = 66; y < 170; y += 26)
            p.drawLine(215, y, 285, y);
    } else if (is({"triangle"})) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor("#c0392b"), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF{QPointF(200, 50), QPointF(320, 250), QPointF(80, 250)});
    } else if (is({"vest"})) {
        const QColor vc = or_(c, "#e8f020");
        outline(p, vc);
        p.drawPolygon(QPolygonF{QPointF(130, 40), QPointF(180, 40), QPointF(200, 90), QPointF(220, 40), QPointF(270, 40), QPointF(300, 100), QPointF(290, 260), QPointF(110, 260), QPointF(100, 100)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#dfe3e8"));
        p.drawRect(QRectF(108, 170, 184, 16));
        p.drawRect(QRectF(108, 210, 184, 16));
    } else if (is({"extinguisher"})) {
        outline(p, QColor("#c0392b"));
        p.drawRoundedRect(QRectF(160, 80, 80, 180), 30, 30);
        outline(p, QColor("#1c1c1e"));
        p.drawRect(QRectF(180, 50, 40, 30));
        p.drawLine(220, 60, 280, 90);
    } else {
        throw SourceError{QStringLiteral("no drawing for \"%1\" (picture %2)").arg(k, job.file)};
    }
}

// A gradient over the whole picture, from top to bottom only.
void drawBackground(QPainter &p, int variant)
{
    // Drawn before toCanvas, so it covers the whole 400 x 267 image. The top shade runs from 236
    // to 247 by v % 12, with the blue channel 4 brighter. For example, v = 5 gives (241, 241,
    // 245), fading to a fixed grey-blue at the bottom.
    QLinearGradient g(0, 0, 0, kHeight);
    const int shade = 236 + variant % 12;
    g.setColorAt(0, QColor(shade, shade, shade + 4 > 255 ? 255 : shade + 4));
    g.setColorAt(1, QColor(196, 200, 206));
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);
}

// The shadow under the item, on the canvas.
void drawShadow(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // Centred under the canvas middle at (200, 262).
    p.drawEllipse(QPointF(W / 2.0, H - 38), 170, 18);
}

} // namespace

// The order matters. The background goes on before the canvas transform, and the shadow before the
// item so the item covers it. The small car appears only when drawing is neither "car", which
// already draws job.body at full size, nor "allcars", which draws its own three cars.
QImage drawPicture(const PictureJob &job)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p, job.variant);
    toCanvas(p);
    drawShadow(p);
    drawItem(p, job);
    if (!job.body.isEmpty() && job.drawing != QLatin1String("car") && job.drawing != QLatin1String("allcars"))
        drawCar(p, QRectF(8, 8, 110, 48), job.body, QColor("#5d6d7e"));
    if (!job.caption.isEmpty()) {
        QFont f(QStringLiteral("Liberation Sans"));
        // The transform scale is about 0.72, so 14 / 0.72 gives a canvas size of 19, which maps
        // back to roughly 14 image pixels.
        f.setPixelSize(qRound(14 / p.transform().m11())); // 14 pixels on screen
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor("#34495e"));
        // The caption is right-aligned, 10 in from the edge, in a strip from canvas y 276 to 296.
        p.drawText(QRect(0, H - 24, W - 10, 20), Qt::AlignRight | Qt::AlignVCenter, job.caption);
    }
    // Ending the painter before returning finishes all drawing on img.
    p.end();
    return img;
}

// A flat grey image with a grey outline sketch struck through by a diagonal line. It has no
// gradient and no caption.
QImage drawPlaceholder()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(QColor("#e6e6e6"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    toCanvas(p);
    p.setPen(QPen(QColor("#b4b4b4"), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(120, 90, 160, 120), 12, 12);
    p.drawEllipse(QPointF(200, 150), 34, 34);
    p.drawRect(QRectF(140, 76, 40, 14));
    p.drawLine(110, 230, 290, 70);
    p.end();
    return img;
}

void writePictures(const QList<PictureJob> &jobs, const QString &folder)
{
    // The whole folder is removed first, so files from an earlier run that no job names any more
    // do not remain. mkpath then recreates it.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        throw SourceError{QStringLiteral("cannot create %1").arg(folder)};
    for (const PictureJob &job : jobs) {
        // Only a ".png" suffix, in any case, selects PNG with default compression (-1). Every
        // other name is written as JPEG at quality 85.
        const bool png = job.file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
        if (!drawPicture(job).save(folder + QLatin1Char('/') + job.file, png ? "PNG" : "JPEG", png ? -1 : 85))
            throw SourceError{QStringLiteral("cannot write %1").arg(job.file)};
    }
    // "dummy" has no suffix: the readers find the format from the content.
    if (!drawPlaceholder().save(folder + QStringLiteral("/dummy"), "PNG"))
        throw SourceError{QStringLiteral("cannot write dummy")};
}

} // namespace demo
